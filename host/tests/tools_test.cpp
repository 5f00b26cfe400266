// Tools: parameters with their types and conversions, the collection's look-up and its events.
#include <gtest/gtest.h>

#include "host/interfaces/class_ids.h"
#include "host/testing/host_fixture.h"
#include "host/tests/host_test_support.h"
#include "platform/com/activation.h"

namespace host {
namespace {

using platform::com::invoke;
using platform::com::object_variant;
using testing::error_of;

// Each test starts from a new metric mill document.
class ToolsTest : public ::testing::Test {
 protected:
  ToolsTest() { host_.new_document(unit_metric, machine_mill); }
  // A tool made here belongs to no document until it is added to a document's Tools.
  com_ptr<ITool> make(long style) {
    return platform::com::create_instance<IToolFactory>(CLSID_ToolFactory)->CreateTool(style, unit_metric);
  }
  // An unknown name fails with DISP_E_BADINDEX, as StylesCarryTheirOwnParameters expects.
  com_ptr<IParameter> parameter(const com_ptr<ITool>& tool, const wchar_t* name) {
    return tool->Parameters()->Item(name);
  }

  testing::host_fixture host_;
};

TEST_F(ToolsTest, ParametersCarryTheirTypesAndTheHostsConversions) {
  const auto tool = make(155);
  struct test_case {
    const wchar_t* name;
    _variant_t written;
    _variant_t expected;  // empty: refused
    platform::HRESULT refusal = platform::S_OK;
  };
  // Text is read as a number after its spaces are trimmed, so " 7 " gives 7.0. The empty text and
  // "12,5" are refused. 2.5 becomes the integer 2, while 3000000000 lies beyond the four-byte
  // integer's 2147483647 and overflows. Text parameters keep "R" and turn 16 into "16".
  const test_case cases[] = {
      {L"ToolDiameter", _variant_t(L"12.5"), _variant_t(12.5)},
      {L"ToolDiameter", _variant_t(L" 7 "), _variant_t(7.0)},
      {L"ToolDiameter", _variant_t(L""), {}, platform::DISP_E_TYPEMISMATCH},
      {L"ToolDiameter", _variant_t(L"12,5"), {}, platform::DISP_E_TYPEMISMATCH},
      {L"NumberOfFlutes", _variant_t(L"4"), _variant_t::of_i4(4)},
      {L"NumberOfFlutes", _variant_t(2.5), _variant_t::of_i4(2)},
      {L"NumberOfFlutes", _variant_t(L"3000000000"), {}, platform::DISP_E_OVERFLOW},
      {L"NumberOfFlutes", _variant_t(L"R"), {}, platform::DISP_E_TYPEMISMATCH},
      {L"CustomSetting7", _variant_t(L"R"), _variant_t(L"R")},
      {L"CustomSetting6", _variant_t(16), _variant_t(L"16")},
      {L"Comment", _variant_t(L""), _variant_t(L"")},
  };
  for (const auto& c : cases) {
    const auto p = parameter(tool, c.name);
    const _variant_t before = p->Value();
    // Each value is read before the write so that a refused write can be checked for having left
    // the earlier value in place.
    const auto hr = error_of([&] { p->Value(c.written); });
    EXPECT_EQ(hr, c.refusal) << c.name;
    EXPECT_EQ(p->Value(), c.expected.is_empty() ? before : c.expected) << c.name << " keeps its value when refused";
  }
  EXPECT_EQ(parameter(tool, L"ToolDiameter")->Type(), platform::VT_R8);
  EXPECT_EQ(parameter(tool, L"NumberOfFlutes")->Type(), platform::VT_I4);
  EXPECT_EQ(parameter(tool, L"ToolID")->Type(), platform::VT_BSTR);
  // ToolID's Id is the change_tool_id constant, just as ToolNumber's Id is the code that events
  // report for a ToolNumber change.
  EXPECT_EQ(parameter(tool, L"ToolID")->Id(), change_tool_id);
}

TEST_F(ToolsTest, StylesCarryTheirOwnParameters) {
  const auto milling = make(155);
  const auto turning = make(137);
  std::wstring why;
  // The failure's description names the missing parameter.
  EXPECT_EQ(error_of([&] { parameter(milling, L"InsertShape"); }, &why), platform::DISP_E_BADINDEX);
  EXPECT_NE(why.find(L"InsertShape"), std::wstring::npos);
  EXPECT_EQ(error_of([&] { parameter(turning, L"NumberOfFlutes"); }), platform::DISP_E_BADINDEX);
  // Style 137 holds InsertShape and lacks NumberOfFlutes; style 155 is the other way round. The
  // lookup ignores letter case.
  EXPECT_TRUE(parameter(turning, L"insertshape")) << "names without regard to case";
  EXPECT_TRUE(parameter(milling, L"LatheToolOrientation"));
  const auto parameters = milling->Parameters();
  EXPECT_EQ(parameters->Style(), 155);
  EXPECT_EQ(parameters->Item(1)->Name(), L"ToolStyle") << "by position, in the tool file's order";
  EXPECT_EQ(error_of([&] { parameters->Item(parameters->Count() + 1); }), platform::DISP_E_BADINDEX);
  // ToolUnit holds the unit passed to CreateTool. Style 154 and unit 72 are refused below.
  EXPECT_EQ(parameter(milling, L"ToolUnit")->Value(), _variant_t::of_i4(unit_metric));
  EXPECT_EQ(error_of([&] { make(154); }), platform::E_INVALIDARG);
  EXPECT_EQ(error_of([&] { platform::com::create_instance<IToolFactory>(CLSID_ToolFactory)->CreateTool(155, 72); }),
            platform::E_INVALIDARG);
}

TEST_F(ToolsTest, ToolMembersAreViewsOfTheirParameters) {
  const auto tool = make(137);
  // Writing ToolStyle changes ToolType, and Number writes ToolNumber: the members read and write
  // the parameters themselves.
  parameter(tool, L"ToolStyle")->Value(_variant_t(L"16"));
  tool->Number(12);
  tool->TurretNumber(2);
  parameter(tool, L"StationID")->Value(_variant_t(L"5"));
  tool->ToolShiftZ(-3.25);
  EXPECT_EQ(tool->ToolType(), 16);
  EXPECT_EQ(parameter(tool, L"ToolNumber")->Value(), _variant_t::of_i4(12));
  EXPECT_EQ(tool->TurretNumber(), 2);
  EXPECT_EQ(tool->StationNumber(), 5);
  EXPECT_EQ(parameter(tool, L"ToolShiftZ")->Value(), _variant_t(-3.25));
  const auto parameters = tool->Parameters();
  parameters->RebuildGraphics(true);
  parameters->Item(L"Comment")->Modified(true);
  // Both flags are read through a fresh Parameters() call, so they are kept with the tool and not
  // with one collection object. Marking Comment leaves ToolID unmarked.
  EXPECT_TRUE(tool->Parameters()->RebuildGraphics());
  EXPECT_TRUE(tool->Parameters()->Item(L"Comment")->Modified());
  EXPECT_FALSE(tool->Parameters()->Item(L"ToolID")->Modified());
}

TEST_F(ToolsTest, LookUpByToolIdIsExactFindsTheFirstAndFollowsRenames) {
  const auto a = host_.add_tool(155, L"Drill #1001");
  const auto b = host_.add_tool(155, L"Mill #1002");
  // Two tools may share a ToolID; a lookup by name gives the first of them in the collection's
  // order.
  const auto c = host_.add_tool(155, L"Drill #1001");
  const auto tools = host_.document()->Tools();
  EXPECT_TRUE(platform::com::same_object(tools->Item(L"Drill #1001"), a));
  EXPECT_EQ(error_of([&] { tools->Item(L"drill #1001"); }), platform::DISP_E_BADINDEX) << "letter case counts";
  EXPECT_TRUE(platform::com::same_object(tools->Item(2), b));
  a->ToolID(L"Renamed #1");
  // After a is renamed, the same name finds c, the next tool that carries it.
  EXPECT_TRUE(platform::com::same_object(tools->Item(L"Drill #1001"), c));
  EXPECT_TRUE(platform::com::same_object(tools->Item(L"Renamed #1"), a));
  c->ToolID(L"Drill #1001b");
  a->ToolID(L"Drill #1001");
  // Once c is renamed away and a takes the name back, a is found again.
  EXPECT_TRUE(platform::com::same_object(tools->Item(L"Drill #1001"), a));
  tools->Remove(L"Mill #1002");
  EXPECT_EQ(tools->Count(), 2);
  EXPECT_EQ(error_of([&] { tools->Item(L"Mill #1002"); }), platform::DISP_E_BADINDEX);
  // a is already in this document, so adding it again is refused.
  EXPECT_EQ(error_of([&] { tools->Add(a); }), platform::E_INVALIDARG) << "a tool belongs to one document";
}

TEST_F(ToolsTest, AToolIsUsedWhileAnOperationNamesItsToolId) {
  const auto drill = host_.add_tool(155, L"Drill #1001");
  const auto mill = host_.add_tool(155, L"Mill #1002");
  const auto document = host_.document();
  EXPECT_FALSE(document->IsToolUsed(drill));
  const auto first = host_.add_operation(L"Drill", L"Drill #1001", 1);
  const auto second = host_.add_operation(L"Spot", L"Drill #1001", 1);
  EXPECT_TRUE(document->IsToolUsed(drill));
  EXPECT_FALSE(document->IsToolUsed(mill));
  // An operation's ToolID is a parameter of its technology that a client may change.
  first->Technology()->Item(L"ToolID")->Value(_variant_t(L"Mill #1002"));
  EXPECT_TRUE(document->IsToolUsed(drill)) << "the second operation still uses it";
  EXPECT_TRUE(document->IsToolUsed(mill));
  second->Technology()->Item(L"ToolID")->Value(_variant_t(L"drill #1001"));
  // No operation names "Drill #1001" exactly any more, so the drill counts as unused until it is
  // renamed to match.
  EXPECT_FALSE(document->IsToolUsed(drill)) << "letter case counts";
  drill->ToolID(L"drill #1001");
  EXPECT_TRUE(document->IsToolUsed(drill)) << "a tool renamed to the ToolID an operation names";
  // A null tool gives false, not an error.
  EXPECT_FALSE(document->IsToolUsed(nullptr));
}

// Keeps each event as one line of text so that the whole order can be compared at once; OnModify
// also records the ToolID before the change and the code.
class recording_sink : public IToolsEvents {
 public:
  void OnCreate(const com_ptr<ITool>& t) override { log.push_back(L"create " + t->ToolID()); }
  void OnDelete(const com_ptr<ITool>& t) override { log.push_back(L"delete " + t->ToolID()); }
  void OnModify(const std::wstring& old_id, long code, const com_ptr<ITool>& t) override {
    log.push_back(L"modify " + old_id + L" " + std::to_wstring(code) + L" " + t->ToolID());
  }
  std::vector<std::wstring> log;
};

TEST_F(ToolsTest, EventsComeInOrderForToolsOfTheDocumentOnly) {
  recording_sink sink;
  const auto tools = host_.document()->Tools();
  const cookie c = tools->Advise(&sink);
  const auto tool = make(155);
  tool->ToolID(L"A #1");  // not in the document yet: no event
  tools->Add(tool);
  tool->ToolID(L"B #1");
  tool->Number(3);
  tools->Remove(1);
  tool->Number(4);  // left the document: no event
  tools->Unadvise(c);
  const long number_id = tool->Parameters()->Item(L"ToolNumber")->Id();
  // Only events between Add and Remove are logged. The rename reports the old ToolID "A #1", code
  // 498 and the new one. The number change reports ToolNumber's Id with an unchanged ToolID.
  EXPECT_EQ(sink.log,
            (std::vector<std::wstring>{L"create A #1", L"modify A #1 498 B #1",
                                       L"modify B #1 " + std::to_wstring(number_id) + L" B #1", L"delete B #1"}));
}

TEST_F(ToolsTest, TheCollectionAndCustomPropertiesAnswerLateBoundCalls) {
  const auto tools = host_.document()->Tools();
  const auto tool = make(155);
  tool->ToolID(L"Late #5");
  invoke(tools.get(), L"Add", {object_variant(tool)});
  // Late-bound names ignore letter case, so "count" finds Count.
  EXPECT_EQ(invoke(tools.get(), L"count"), _variant_t::of_i4(1));
  const _variant_t found = invoke(tools.get(), L"Item", {_variant_t(L"Late #5")});
  const _variant_t properties = invoke(found, L"CustomProperties");
  // The name and type arguments are followed by the text "16". The 3 matches VT_I4 in COM's
  // numbering, and the value then reads back as the four-byte integer 16 under a lower-case name.
  invoke(properties, L"Add", {_variant_t(L"ToolStyle"), _variant_t(L"ToolStyle"), _variant_t(3), _variant_t(L"16")});
  EXPECT_EQ(tool->CustomProperties()->Item(L"toolstyle")->Value(), _variant_t::of_i4(16));
  invoke(properties, L"Remove", {_variant_t(L"ToolStyle")});
  EXPECT_EQ(tool->CustomProperties()->Count(), 0);
  std::wstring why;
  // An unknown member fails with DISP_E_UNKNOWNNAME, and the description names that member.
  EXPECT_EQ(error_of([&] { invoke(found, L"CustomProperty"); }, &why), platform::DISP_E_UNKNOWNNAME);
  EXPECT_NE(why.find(L"CustomProperty"), std::wstring::npos);
  invoke(tools.get(), L"Remove", {_variant_t(L"Late #5")});
  EXPECT_EQ(tools->Count(), 0);
}

}  // namespace
}  // namespace host
