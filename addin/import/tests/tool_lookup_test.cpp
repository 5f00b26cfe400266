// Finding a row's tool by the part of its ToolID after the last "#", the run's indexes that give
// the same answers as a walk over the tools, the free tool number, and ZeroIfEmpty.
#include "addin/import/tool_lookup.h"

#include <gtest/gtest.h>

#include "addin/import/tests/import_test_support.h"
#include "host/interfaces/class_ids.h"

namespace addin {
namespace {

using testing::_variant_t;

// Each test starts from a new document. found() answers with the ToolID of the tool the walk over
// the document's tools returns, or with "(none)", so a failed check prints readable text on both
// sides.
class ToolLookup : public ::testing::Test, protected testing::import_environment {
 protected:
  ToolLookup() { host_.new_document(); }
  com_ptr<host::ITools> tools() { return host_.document()->Tools(); }
  std::wstring found(const std::wstring& identifier) {
    const auto tool = mQuillmark::FindToolById(*tools(), identifier);
    return tool ? tool->ToolID() : L"(none)";
  }
};

// Tools are added in this order, and the first one whose key matches wins. For "x#y#12" the key is
// "12". "Drill #12 " has the key "12 " and "Drill # 12" has " 12", so neither matches, and the
// answer is "End mill #12", not the later "Tap #7#12".
TEST_F(ToolLookup, ARowFindsItsToolByThePartAfterTheLastHash) {
  for (const wchar_t* id :
       {L"Drill #12 ", L"Drill # 12", L"End mill #12", L"Tap #7#12", L"Plain 5", L"Ends in #", L"Reamer #R5"})
    host_.add_tool(155, id);
  // clang-format off
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"Drill D8 #12", L"End mill #12"},  // the first tool with that key, whatever stands before "#"
      {L"#12", L"End mill #12"},
      {L"x#y#12", L"End mill #12"},
      {L"Drill #12 ", L"Drill #12 "},      // exactly: blanks count
      {L"Any # 12", L"Drill # 12"},
      {L"Plain 5", L"Plain 5"},            // without "#" the whole ToolID is the key
      {L"Other #", L"Ends in #"},          // the empty key after a final "#"
      {L"Drill #13", L"(none)"},
      {L"reamer #r5", L"(none)"},          // letter case counts
      {L"x #R5", L"Reamer #R5"},
  };
  // clang-format on
  for (const auto& [identifier, tool] : cases) EXPECT_EQ(found(identifier), tool) << identifier;
}

// A tool with an empty ToolID is never returned, even for the identifier "", whose own key is
// empty. Both the walk and kept_tools pass over such a tool instead of failing on it.
TEST_F(ToolLookup, EmptyToolIdsMatchNothingInsteadOfFailing) {
  host_.add_tool(155, L"");
  host_.add_tool(155, L"End mill #12");
  EXPECT_EQ(found(L"#12"), L"End mill #12") << "a tool without a ToolID is passed over";
  EXPECT_EQ(found(L""), L"(none)");
  kept_tools kept(tools());
  EXPECT_EQ(kept.FindToolById(L"Drill #12")->ToolID(), L"End mill #12");
  EXPECT_FALSE(kept.FindToolById(L""));
}

// The ids mix a repeated key ("A #1" and "C #1"), an empty ToolID, an empty key after "#" ("D #"),
// a key with no "#" ("E 3") and a trailing blank ("F #2 "). The same identifiers are asked again
// after each change, so any answer where the indexes and the walk disagree shows up.
TEST_F(ToolLookup, TheRunsIndexesAnswerAsTheWalkDoes) {
  const wchar_t* ids[] = {L"A #1", L"B #2", L"C #1", L"", L"D #", L"E 3", L"F #2 ", L"G #3"};
  for (const wchar_t* id : ids) host_.add_tool(155, id);
  kept_tools kept(tools());
  const std::vector<std::wstring> identifiers{L"#1", L"x #2", L"#2 ", L"#", L"E 3", L"#3", L"#4", L"", L"3"};
  const auto same_answers = [&](const char* when) {
    for (const auto& identifier : identifiers)
      EXPECT_EQ(kept.FindToolById(identifier), mQuillmark::FindToolById(*tools(), identifier))
          << when << ": " << platform::text::wide_to_utf8(identifier);
  };
  same_answers("at the start");

  // The tool comes from the factory, not from the document's own list. The run makes it known to
  // kept_tools only through Add.
  const auto made = platform::com::create_instance<host::IToolFactory>(host::CLSID_ToolFactory)->CreateTool(155, 71);
  made->ToolID(L"New #4");
  kept.Add(made);
  EXPECT_EQ(kept.FindToolById(L"#4"), made);
  same_answers("after the run added a tool");

  // Neither change goes through kept_tools. It must still answer from the document as it now
  // stands: "#5" finds the newcomer, and once "A #1" is renamed to "A #6", "#1" falls to "C #1".
  host_.add_tool(155, L"Someone else's #5");
  tools()->Item(_variant_t(L"A #1"))->ToolID(L"A #6");
  EXPECT_EQ(kept.FindToolById(L"#5")->ToolID(), L"Someone else's #5");
  EXPECT_EQ(kept.FindToolById(L"#1")->ToolID(), L"C #1") << "a ToolID changed meanwhile";
  same_answers("after the document changed");
}

// With numbers 1, 2 and 4 taken, the gap at 3 is free. Once a tool numbered 3 is added through
// Add, the next free number is 5. The count starts at 1, so an empty document gives 1.
TEST_F(ToolLookup, TheFreeNumberIsTheSmallestNoToolCarries) {
  kept_tools kept(tools());
  EXPECT_EQ(kept.smallest_free_number(), 1) << "an empty document";
  for (long number : {1, 2, 4}) host_.add_tool(155, L"T #" + std::to_wstring(number), number);
  kept_tools numbered(tools());
  EXPECT_EQ(numbered.smallest_free_number(), 3);
  const auto made = platform::com::create_instance<host::IToolFactory>(host::CLSID_ToolFactory)->CreateTool(155, 71);
  made->Number(3);
  numbered.Add(made);
  EXPECT_EQ(numbered.smallest_free_number(), 5);
}

// Only the empty text turns into "0". A blank is kept as it is, not trimmed first.
TEST(ZeroIfEmpty, OnlyTheEmptyTextBecomesZero) {
  EXPECT_EQ(mQuillmark::ZeroIfEmpty(L""), L"0");
  EXPECT_EQ(mQuillmark::ZeroIfEmpty(L" "), L" ");
  EXPECT_EQ(mQuillmark::ZeroIfEmpty(L"12"), L"12");
}

}  // namespace
}  // namespace addin
