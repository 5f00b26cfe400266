// The pieces of the tool-list file: header lines that the import's reader takes back, operating
// times rounded as a person reads them, material codes, identifiers without their extension, and
// removing one tool object among others of its ToolID.
#include <gtest/gtest.h>

#include "addin/services/value_text.h"
#include "addin/toollist/list_file.h"
#include "addin/toollist/list_header.h"
#include "addin/toollist/material_line.h"
#include "addin/toollist/operating_time.h"
#include "addin/toollist/tool_order.h"
#include "addin/toollist/tests/tool_list_test_support.h"
#include "makelist/reader/tool_list_file.h"

namespace addin {
namespace {

using platform::_variant_t;

// What the import's reader makes of a header line: the value of the header field it sets.
std::wstring read_back(const std::wstring& line) {
  makelist::list_header header;
  EXPECT_EQ(makelist::read_header_line(line, header), makelist::header_line::value) << line;
  return header.description;
}

TEST(HeaderLine, TheReaderTakesEveryValueBackUnchanged) {
  struct row {
    std::wstring value;
    std::wstring line;
  };
  const row rows[] = {
      {L"Housing OP30", L"ToolListsDescript:\"Housing OP30\""},
      {L"", L"ToolListsDescript:\"\""},
      {L"C:\\programs; op 10", L"ToolListsDescript:\"C:\\programs; op 10\""},
      // An "=" would become the reader's separator after a ":": the line takes "=" as its own.
      {L"a=b", L"ToolListsDescript=\"a=b\""},
      {L"T=12: rough = finish", L"ToolListsDescript=\"T=12: rough = finish\""},
      {L" blanks around ", L"ToolListsDescript:\" blanks around \""},
      {L"*#Tools:", L"ToolListsDescript:\"*#Tools:\""},
      {L"Geh\u00E4use \u00D8 12", L"ToolListsDescript:\"Geh\u00E4use \u00D8 12\""},
  };
  for (const row& r : rows) {
    EXPECT_EQ(header_line(L"ToolListsDescript", r.value), r.line);
    EXPECT_EQ(read_back(r.line), r.value) << r.line;
  }
}

TEST(HeaderLine, QuotesAndLineBreaksCannotEndTheValueOrTheLine) {
  // The reader ends a value at its next double quote and a line at CR or LF: neither can pass, so
  // a quote arrives as a single quote and a line break as a blank, and the rest of the value with
  // them. Without that a value could even start a header line of its own (QuietMode:"TRUE").
  const std::wstring line = header_line(L"ToolListsDescript", L"Part \"A\"\r\nQuietMode:\"TRUE\"");
  EXPECT_EQ(line, L"ToolListsDescript:\"Part 'A'  QuietMode:'TRUE'\"");
  EXPECT_EQ(read_back(line), L"Part 'A'  QuietMode:'TRUE'");
}

TEST(ToolListFile, WritesAnsiLinesEndedByCrLfOnlyOnCommit) {
  platform::test_support::temp_folder folder;
  const auto path = folder / "QMEspritList.tls";
  {
    tool_list_file file(path);
    ASSERT_EQ(file.error(), 0u);
    file.line(L"Tools:");
    file.header(L"MachineName", L"Dreh\u00E4\u00DF");
    EXPECT_FALSE(std::filesystem::exists(path)) << "nobody sees the list before it is whole";
    ASSERT_EQ(file.commit(), 0u);
  }
  EXPECT_EQ(testing::read_file(path), "Tools:\r\nMachineName:\"Dreh\xE4\xDF\"\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary file stays";

  {
    tool_list_file abandoned(path);
    abandoned.line(L"half a list");
  }
  EXPECT_EQ(testing::read_file(path), "Tools:\r\nMachineName:\"Dreh\xE4\xDF\"\r\n")
      << "a list never committed changes nothing";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(OperatingTime, RoundsToTwoPlacesWithHalvesToTheEvenDigit) {
  // clang-format off
  const std::pair<double, const wchar_t*> rows[] = {
      {0.125, L"0.12"},  {0.135, L"0.14"},   {2.5, L"2.5"},       {3, L"3"},           {0, L"0"},
      {0.625, L"0.62"},  {2.675, L"2.68"},   {1.005, L"1"},       {0.015, L"0.02"},    {0.005, L"0"},
      {0.1 + 0.2, L"0.3"}, {3.75, L"3.75"}, {12345.678, L"12345.68"}, {-1.235, L"-1.24"}, {-0.004, L"0"},
      {1e-20, L"0"},     {99.999, L"100"},  {1e13 + 0.5, L"10000000000000.5"}, {1e20, L"1E+20"},
  };
  // clang-format on
  for (const auto& [minutes, text] : rows) EXPECT_EQ(operating_time_text(minutes), text) << minutes;
}

TEST(ValueText, NumbersWithAPointWhateverTheLocale) {
  const std::pair<_variant_t, const wchar_t*> rows[] = {
      {_variant_t::of_i4(-12), L"-12"}, {_variant_t(2.5), L"2.5"},    {_variant_t(1.0), L"1"},
      {_variant_t(0.1 + 0.2), L"0.3"},  {_variant_t(L"a;b"), L"a;b"}, {_variant_t(), L""},
      {_variant_t::null(), L""},
  };
  for (const auto& [value, text] : rows) EXPECT_EQ(value_text(value), text);
}

TEST(ReadsAsNumber, AsTheNumericTestTakesIt) {
  for (const wchar_t* number : {L"12", L" 12 ", L"-3.5", L"1E3", L"0"}) EXPECT_TRUE(reads_as_number(number)) << number;
  for (const wchar_t* other : {L"", L" ", L"12a", L"1,5", L"X", L"True", L"12;13"})
    EXPECT_FALSE(reads_as_number(other)) << other;
}

TEST(StripExtension, CutsBeforeTheLastPoint) {
  EXPECT_EQ(StripExtension(L"Housing.v2.esp"), L"Housing.v2");
  EXPECT_EQ(StripExtension(L".stl"), L"");
  EXPECT_EQ(StripExtension(L"4711"), L"4711");
}

class MaterialCode : public ::testing::Test, protected testing::addin_environment {};

TEST_F(MaterialCode, IsTheTextBetweenTheBraces) {
  struct row {
    const wchar_t* condition;
    const wchar_t* code;
    bool message;  // not the right HarlundMaterialCode
  };
  // clang-format off
  const row rows[] = {
      {L"C45 {4711}", L"4711", false}, {L"x{1.5}y", L"1.5", false}, {L"4711} rest", L"4711", false},
      {L"C45", L"", true},             {L"{}", L"", true},          {L"}{12}", L"", true},
      {L"C45 {4711", L"", true},       {L"{P2}", L"P2", true},
  };
  // clang-format on
  for (const row& r : rows) {
    const std::size_t before = boxes_.requests().size();
    EXPECT_EQ(MaterialCodeFromCondition(state_, r.condition), r.code) << r.condition;
    ASSERT_EQ(boxes_.requests().size() - before, r.message ? 1u : 0u) << r.condition;
    if (r.message) {
      EXPECT_EQ(boxes_.requests().back().text, L"not the right HarlundMaterialCode in the interfacefile!");
    }
  }
}

class RemovingATool : public ::testing::Test, protected testing::addin_environment {};

TEST_F(RemovingATool, TakesThatToolObjectNotTheFirstOfItsToolId) {
  host_.new_document();
  const auto first = host_.add_tool(155, L"End mill D6 Z3 #1004", 4);
  const auto second = host_.add_tool(155, L"End mill D6 Z3 #1004", 14);
  const auto other = host_.add_tool(155, L"Drill #1001", 12);
  const auto tools = host_.document()->Tools();
  remove_tool(*tools, second);
  ASSERT_EQ(tools->Count(), 2);
  EXPECT_TRUE(platform::com::same_object(tools->Item(_variant_t::of_i4(1)), first));
  EXPECT_TRUE(platform::com::same_object(tools->Item(_variant_t::of_i4(2)), other));

  remove_tool(*tools, second);  // no longer there: nothing else goes
  EXPECT_EQ(tools->Count(), 2);
}

}  // namespace
}  // namespace addin
