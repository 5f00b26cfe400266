// The records of one tool after another, read forward once each, and a record as the log's text,
// with the tags of its text columns.
#include "export/frame/tool_records.h"

#include <gtest/gtest.h>

#include "export/frame/db_connection.h"
#include "export/frame/export_queries.h"
#include "export/frame/tests/demo_db_fixture.h"
#include "export/rules/ado_record.h"
#include "export/rules/memory_record.h"

namespace qmesprit {
namespace {

using platform::_variant_t;

// Component records count as the same record when both their Pos and PartNr values match.
constexpr std::wstring_view component_identity[] = {L"Pos", L"PartNr"};
// Cutting-data records count as the same record when their CutDataNr values match.
constexpr std::wstring_view cutting_data_identity[] = {L"CutDataNr"};

// Each test gets a database built by demo_db_test, along with settings_, connect(), execute() and
// the logged lines it checks.
class ToolRecordsTest : public testing::demo_db_test {
 protected:
  // The values of one column of every record the walk hands over.
  std::vector<int> walk(platform::ado::Recordset& records, long tool, const wchar_t* column,
                        std::span<const std::wstring_view> identity = {}) {
    std::vector<int> seen;
    const std::size_t count = for_each_tool_record(
        records, tool,
        [&](const current_record& record) { seen.push_back(read_record_field(column, record).to_int()); }, identity);
    // The count that for_each_tool_record returns must equal the number of records the callback
    // received, including when identity columns skip some.
    EXPECT_EQ(count, seen.size());
    return seen;
  }
};

// In machine mode with number 1, walking 1002 skips 1001 and yields Pos 2 then 1. A second walk
// for 1002 finds 1003 current, so it yields nothing and leaves 1003 there. Walking 9999 passes
// over everything until the end of the set.
TEST_F(ToolRecordsTest, WalksOneToolAfterAnotherForwardOnly) {
  settings_.mode = mode_machine;
  settings_.number = 1;
  const auto components = open_export_query(parts_query_sql(settings_, true), settings_, connect());
  EXPECT_EQ(walk(*components, 1002, L"Pos"), (std::vector<int>{2, 1}));               // 1001's records passed over
  EXPECT_EQ(walk(*components, 1002, L"Pos"), std::vector<int>{});                     // consumed
  EXPECT_EQ(components->GetFields()->GetItem(L"ToolNr")->GetValue().to_int(), 1003);  // stays for the next tool
  EXPECT_EQ(walk(*components, 1004, L"Pos"), (std::vector<int>{2, 1}));
  EXPECT_EQ(walk(*components, 9999, L"Pos"), std::vector<int>{});
  EXPECT_TRUE(components->IsEOF());
  // Each record handed over is logged with its columns in query order, and each column ends in ";
  // ".
  EXPECT_TRUE(logged_line_starting("[DEBUG]   Analyzing record: ToolNr = 1004; PartNr = EM-6-13-Z3; Pos = 2; "));
}

// The added ToolList row names tool 1002 a second time in list 1. The parts query then returns
// each component of 1002 twice, which the identity columns reduce to one each.
TEST_F(ToolRecordsTest, ATwiceListedToolHandsOverEachRecordOnce) {
  execute(
      L"INSERT INTO ToolList (ToolListNr, ToolNr, Pos, T, D, H, Revolver, OperatingTime, Station) "
      L"VALUES (1, 1002, 4, 15, 15, 15, 1, 1, 0)");
  settings_.mode = mode_tool_list;
  settings_.number = 1;
  const auto open = [&](const std::wstring& sql) { return open_export_query(sql, settings_, connect()); };

  EXPECT_EQ(walk(*open(parts_query_sql(settings_, true)), 1002, L"Pos"), (std::vector<int>{2, 2, 1, 1}));
  EXPECT_EQ(walk(*open(parts_query_sql(settings_, true)), 1002, L"Pos", component_identity), (std::vector<int>{2, 1}));
  // Without an identity, the doubled listing hands over 6 cutting-data records. By CutDataNr they
  // reduce to 3, 4 and 5.
  EXPECT_EQ(walk(*open(cutdata_query_sql(settings_)), 1002, L"CutDataNr").size(), 6u);
  std::vector<int> cutting_data = walk(*open(cutdata_query_sql(settings_)), 1002, L"CutDataNr", cutting_data_identity);
  // Only which records arrive is checked, not their order, so the numbers are sorted first.
  std::sort(cutting_data.begin(), cutting_data.end());
  EXPECT_EQ(cutting_data, (std::vector<int>{3, 4, 5}));
}

TEST(ToolRecordText, ValuesAsTheFilesWriteThem) {
  const memory_record record{{L"ToolNr", _variant_t::of_i4(7)},
                             {L"Cutting DMC", _variant_t(1234567.0)},
                             {L"T_Coolent", _variant_t(true)},
                             {L"Tool Description", _variant_t(L"Fr\u00e4ser \u00d8 12")},
                             {L"Naming Nr", _variant_t::null()}};
  // 1234567.0 is written with six significant digits and a three-digit exponent, and true is
  // written as -1. Non-ASCII letters appear as their UTF-8 bytes, and NULL writes nothing after "
  // = ".
  EXPECT_EQ(record_to_text(record),
            "ToolNr = 7; Cutting DMC = 1.23457e+006; T_Coolent = -1; Tool Description = Fr\xC3\xA4ser \xC3\x98 12; "
            "Naming Nr = ; ");
}

// A byte array has no text form, so record_to_text throws. Streamed through record_text, only that
// log line is lost, and the next line is still written.
TEST(ToolRecordText, AValueWithoutATextFormDropsTheLogLineNotTheRun) {
  const memory_record record{{L"ToolNr", _variant_t::of_i4(7)},
                             {L"Drawing", _variant_t(std::vector<std::uint8_t>{0x42, 0x4d})}};
  EXPECT_THROW(record_to_text(record), platform::_com_error);
  // A local log manager whose recording writer catches every logger ("*"). It must be marked set
  // up before its lines are written.
  platform::logging::manager kit;
  const auto writer = std::make_shared<platform::logging::recording_writer>();
  kit.add_writer("*", writer);
  kit.mark_set_up();
  if (auto line = kit.get("DEBUG").line()) line << "Exporting tool: " << record_text{record};
  if (auto line = kit.get("DEBUG").line()) line << "next";
  EXPECT_EQ(writer->messages(), std::vector<std::string>{"next"});
}

// The tag check ignores letter case ("/es3" holds "/ES") but needs the slash. An empty or NULL C14
// holds no tag.
TEST_F(ToolRecordsTest, TagsAndTextOfARecord) {
  struct test_case {
    _variant_t c14;
    bool has_tag;
  };
  const test_case cases[] = {
      {_variant_t(L"Shape drawn by hand /ES"), true},
      {_variant_t(L"drawn /es3"), true},
      {_variant_t(L"ES without slash"), false},
      {_variant_t(L""), false},
      {_variant_t::null(), false},
  };
  const platform::ado::ConnectionPtr connection = connect();
  for (const test_case& c : cases) {
    // The same tool row is rewritten for each case and the record set is reopened, so each check
    // reads the new value.
    connection->Execute(L"UPDATE Tools SET C14 = ? WHERE Nr = 1004", platform::ado::adCmdText, std::vector{c.c14});
    const auto tool = open_recordset(L"SELECT Nr AS ToolNr, C14 AS Tool_C14 FROM Tools WHERE Nr = 1004", connection);
    const ado_record record(tool->GetFields());
    EXPECT_EQ(field_contains_tag(record, L"Tool_C14", L"/ES"), c.has_tag);
    // Only the NULL case checks the text: the column is listed, but no value follows " = ".
    if (c.c14.is_null()) {
      EXPECT_EQ(record_to_text(record), "ToolNr = 1004; Tool_C14 = ; ");
    }
  }
}

}  // namespace
}  // namespace qmesprit
