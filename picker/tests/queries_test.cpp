// Every query of the picker on the demo database.
#include <algorithm>
#include <ranges>

#include "picker/core/msg_exception.h"
#include "picker/db/fields.h"
#include "picker/db/queries.h"
#include "picker/db/record_iterator.h"
#include "picker/db/tool_query.h"
#include "picker/tests/picker_test_support.h"
#include "platform/file/path_text.h"

namespace qmte::testing {
namespace {

using namespace qmdb;
using platform::_variant_t;

// Collects every row the records range yields; the range ends when the recordset reaches its end.
template <class row_type>
std::vector<row_type> all(const database& db, const query& statement) {
  std::vector<row_type> rows;
  for (const row_type& row : records<row_type>(db, statement)) rows.push_back(row);
  return rows;
}

class Queries : public picker_database {};

// Settings are read whenever the string is built, so changes made after db_ was constructed show
// up. A user name adds the workgroup file as the system database, with each path quoted by
// quote_connection_value.
TEST_F(Queries, ConnectionStringAndLogin) {
  const std::wstring front_end = platform::db::quote_connection_value(platform::file::path_to_text(files_.front_end));
  EXPECT_EQ(db_.BuildConnectionString(), L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + front_end);
  settings_.QuillmarkUserName = "Admin";
  EXPECT_EQ(db_.BuildConnectionString(),
            L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + front_end + L";jet oledb:system database=" +
                platform::db::quote_connection_value(platform::file::path_to_text(files_.workgroup)));
  EXPECT_TRUE(logs_.debug_has("Connection string: Provider=Microsoft.Jet.OLEDB.4.0;Data Source="));
  EXPECT_NO_THROW(db_.OpenConnection());

  // Only the password changes, so the failure is the login's, reported as _com_error rather than
  // msg_exception.
  settings_.QuillmarkUserPass = "wrong";
  try {
    db_.OpenConnection();
    FAIL() << "a wrong password opened the database";
  } catch (const platform::_com_error& error) {
    EXPECT_EQ(static_cast<std::uint32_t>(error.Error()), 0x80040E4Du);
  }
}

// All three files move into a folder with apostrophes in its name; counting the nine tools again
// shows the paths survive quoting in the connection string.
TEST_F(Queries, APathWithAnApostropheStillOpens) {
  const auto moved = folder_ / "O'Brien's";
  std::filesystem::create_directory(moved);
  for (const auto& file : {files_.front_end, files_.back_end, files_.workgroup})
    std::filesystem::copy_file(file, moved / file.filename());
  settings_.QuillmarkAppPath = moved / files_.front_end.filename();
  settings_.QuillmarkSystemdb = moved / files_.workgroup.filename();
  settings_.QuillmarkUserName = "Admin";
  EXPECT_EQ(CountTools(db_), 9);
}

TEST_F(Queries, FieldsByTheirExactName) {
  auto records = db_.OpenRecordset({L"SELECT Nr, C14, Descript FROM Tools WHERE Nr = 1001", {}});
  const platform::ado::FieldsPtr current = records->GetFields();
  const auto& fields = *current;
  // Field names match case-sensitively, and a missing field is reported as false rather than
  // thrown.
  EXPECT_TRUE(has_field(fields, L"Nr"));
  EXPECT_FALSE(has_field(fields, L"nr"));
  EXPECT_FALSE(has_field(fields, L"ParentId"));
  // An empty column reads as 0 through field_long and as empty text through field_text.
  EXPECT_TRUE(field_value(fields, L"C14").is_empty());
  EXPECT_EQ(field_long(fields, L"C14"), 0);
  EXPECT_EQ(field_text(fields, L"C14"), L"");
  EXPECT_EQ(field_long(fields, L"Nr"), 1001);
  EXPECT_EQ(field_text(fields, L"Descript"), L"Drill D8.5 carbide");
}

TEST_F(Queries, ToolListsAndMachinesByTheBeginningOfTheirName) {
  // An empty name matches every list; each row carries the list's machine name and NC program.
  const auto lists = all<tool_list_row>(db_, ToolListsSql(L""));
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].ident, L"1001");
  EXPECT_EQ(lists[0].machine_name, L"DMU 50");
  EXPECT_EQ(lists[1].nc_program, L"O2002");
  EXPECT_EQ(all<tool_list_row>(db_, ToolListsSql(L"1002")).size(), 1u);
  // Typed text is a value, never SQL: an apostrophe finds nothing instead of breaking the statement.
  EXPECT_TRUE(all<tool_list_row>(db_, ToolListsSql(L"x' OR 'a'='a")).empty());
  EXPECT_TRUE(logs_.app_has("Select tools query: SELECT  ToolLists.Nr"));

  EXPECT_EQ(all<machine_row>(db_, MachinesSql(L"")).size(), 3u);
  // tools_enabled narrows the three machines to the two offered for tools; "Ind" matches one
  // machine by the start of its name.
  const auto offered = all<machine_row>(db_, MachinesSql(L"", machine_choice::tools_enabled));
  ASSERT_EQ(offered.size(), 2u);
  const auto index = all<machine_row>(db_, MachinesSql(L"Ind"));
  ASSERT_EQ(index.size(), 1u);
  EXPECT_EQ(index[0].nr, 2);
  EXPECT_EQ(index[0].remark, L"Turning centre, VDI 40 turret");
}

TEST_F(Queries, ClassesAndTheirGroups) {
  const auto classes = all<class_row>(db_, classes_sql());
  ASSERT_EQ(classes.size(), 9u);
  // class_row compares all three fields, so these checks pin number, name and the third value
  // together.
  EXPECT_EQ(classes[0], (class_row{6, L"Boring bar", 5}));
  EXPECT_EQ(all<class_row>(db_, class_groups_2_sql())[2], (class_row{3, L"Thread mills", 2}));
  EXPECT_EQ(all<class_row>(db_, class_groups_1_sql())[0], (class_row{1, L"Drilling", -1}));
  EXPECT_EQ(all<class_row>(db_, class_sql(3)), (std::vector<class_row>{{3, L"Thread mill", 3}}));
  EXPECT_TRUE(all<class_row>(db_, class_sql(99)).empty());
}

TEST_F(Queries, AQueryWithoutRowsEndsAtOnce) {
  // A default-constructed iterator is the end; an iterator over no rows equals it straight after
  // construction, without any step.
  RecordIterator<class_row> first(db_, class_sql(99));
  EXPECT_TRUE(first == RecordIterator<class_row>());
  RecordIterator<class_row> one(db_, class_sql(1));
  EXPECT_FALSE(one == RecordIterator<class_row>());
  EXPECT_EQ(one->name, L"Solid carbide drill");
  ++one;
  EXPECT_TRUE(one == RecordIterator<class_row>());
}

TEST_F(Queries, CountsDrawingsAndExistenceChecks) {
  EXPECT_EQ(CountTools(db_), 9);
  // A NULL drawing and an unknown tool both give an empty value, so the result alone cannot tell
  // them apart.
  EXPECT_TRUE(ReadToolDrawing(db_, 1004).is_empty());  // NULL
  const std::vector<std::uint8_t> png_signature{0x89, 'P', 'N', 'G'};
  EXPECT_TRUE(std::ranges::equal(ReadToolDrawing(db_, 1001).bytes() | std::views::take(4), png_signature));
  EXPECT_TRUE(ReadToolDrawing(db_, 77).is_empty());  // no such tool
  // The drawing is written through a bound parameter, and reading it back returns exactly those
  // two bytes.
  connect()->Execute(L"UPDATE Tools SET Drawing = ? WHERE Nr = 1002", platform::ado::adCmdText,
                     std::vector<_variant_t>{_variant_t(std::vector<std::uint8_t>{1, 2})});
  EXPECT_EQ(ReadToolDrawing(db_, 1002).bytes(), (std::vector<std::uint8_t>{1, 2}));

  EXPECT_TRUE(ToolExists(db_, 2003));
  EXPECT_FALSE(ToolExists(db_, 2006));
  EXPECT_TRUE(ToolListExists(db_, 1));
  EXPECT_FALSE(ToolListExists(db_, 3));
  EXPECT_TRUE(MachineExists(db_, 3));
  EXPECT_FALSE(MachineExists(db_, 4));
  // Existence checks bind the number as a parameter; the log shows the statement followed by the
  // bound values in brackets.
  EXPECT_TRUE(logs_.app_has("Check machine query: SELECT * FROM Machines WHERE Machines.Nr = ? [4]"));
  EXPECT_TRUE(logs_.app_has("Check tool query: SELECT * FROM ToolLists WHERE ToolLists.Nr = ? [3]"));
}

TEST_F(Queries, ActiveToolListAndMachineOfTheConnectingUser) {
  // Both writes go to the UserSettings row of the connecting user, read back here as four-byte
  // integers.
  SetActiveToolListNr(db_, 2);
  SetActiveMachineNr(db_, 3);
  const auto row =
      rows(connect(), L"SELECT * FROM UserSettings WHERE UserID = 'Admin'", {L"ActiveToolListNr", L"ActiveMachineNr"});
  EXPECT_EQ(row[0], (std::vector<_variant_t>{_variant_t::of_i4(2), _variant_t::of_i4(3)}));
  EXPECT_TRUE(
      logs_.app_has("Update Query: SELECT UserSettings.ActiveMachineNr FROM UserSettings WHERE "
                    "UserSettings.UserID = ? [Admin]"));

  // With the user's row gone, the write is refused with a msg_exception and no row is inserted, as
  // the empty read after it confirms.
  execute(L"DELETE FROM UserSettings");
  EXPECT_EQ(refusal([&] { SetActiveToolListNr(db_, 1); }),
            L"The database has no settings row for this user, so the choice cannot be recorded.");
  EXPECT_TRUE(rows(connect(), L"SELECT * FROM UserSettings", {L"UserID"}).empty());
}

TEST_F(Queries, DatabaseFailuresReachTheCaller) {
  // Database errors surface as _com_error; the front-end path changes after db_ exists and the
  // count still fails, since the path is read on each call.
  execute(L"DROP TABLE Machines");
  EXPECT_THROW(all<machine_row>(db_, MachinesSql(L"")), platform::_com_error);
  settings_.QuillmarkAppPath = folder_ / "missing.mde";
  EXPECT_THROW(CountTools(db_), platform::_com_error);
}

// The tool search's statement, run on the demo database.
class ToolQuery : public picker_database {
 protected:
  // Runs the built statement and keeps the Nr of each row in result order; the format only affects
  // how typed numbers are read.
  std::vector<std::int32_t> found(const tool_query_request& request, const number_format& format = {}) {
    std::vector<std::int32_t> numbers;
    auto records = db_.OpenRecordset(ToolQuerySql(request, format));
    for (; !records->IsEOF(); records->MoveNext()) numbers.push_back(field_long(*records->GetFields(), L"Nr"));
    return numbers;
  }
};

TEST_F(ToolQuery, WithoutFiltersEverythingInSortOrder) {
  const query all_tools = ToolQuerySql({}, {});
  // Without filters there is no WHERE part, leaving two spaces before ORDER BY; the text is
  // compared exactly, so any spacing change fails here.
  EXPECT_EQ(
      all_tools.sql,
      L"SELECT Tools.Nr, Tools.DMC, Tools.CLength, Tools.CRadius, Tools.CArc, Tools.Descript, Tools.Design, "
      L"Tools.Drawing FROM Tools  ORDER BY Tools.DMC ASC , Tools.CLength ASC , Tools.CRadius ASC , Tools.CArc ASC "
      L", Tools.Nr ASC , Tools.Descript ASC , Tools.Design ASC");
  EXPECT_TRUE(all_tools.parameters.empty());
  EXPECT_EQ(found({}), (std::vector<std::int32_t>{2002, 2001, 2004, 1004, 1003, 1001, 1002, 2005, 2003}));
  EXPECT_TRUE(logs_.app_has("tool_query: SELECT Tools.Nr"));
}

TEST_F(ToolQuery, SortStartsAtTheChosenColumnAndGoesRound) {
  // sort_column indexes the default order DMC, CLength, CRadius, CArc, Nr, Descript, Design from
  // 0: column 2 starts at CRadius and wraps round; column 4 is Nr, so descending lists the numbers
  // high to low.
  const query radius = ToolQuerySql({.sort_column = 2}, {});
  EXPECT_NE(radius.sql.find(L" ORDER BY Tools.CRadius ASC , Tools.CArc ASC , Tools.Nr ASC , Tools.Descript ASC , "
                            L"Tools.Design ASC , Tools.DMC ASC , Tools.CLength ASC"),
            std::wstring::npos);
  EXPECT_EQ(found({.sort_column = 4, .descending = true}),
            (std::vector<std::int32_t>{2005, 2004, 2003, 2002, 2001, 1004, 1003, 1002, 1001}));
}

TEST_F(ToolQuery, FiltersAndTheCuttingDataRestrictionShareOneWhereClause) {
  const tool_query_request request{
      .dmc = L"8", .preferred_only = true, .machine = 1, .with_cut_data = true, .descending = true};
  const query statement = ToolQuerySql(request, {});
  // The cutting-data subquery joins as a second table with its join condition first, and every
  // filter follows in the same parentheses as a ? parameter: DMC with >=, Preferred and MachineNr
  // with Like.
  EXPECT_NE(statement.sql.find(L"FROM Tools , (SELECT CutData.ToolNr FROM CutData GROUP BY CutData.ToolNr) WHERE ( "
                               L"Tools.Nr = CutData.ToolNr AND Tools.DMC >= ? AND Tools.Preferred Like ? AND "
                               L"Tools.MachineNr Like ? ) ORDER BY"),
            std::wstring::npos);
  EXPECT_EQ(found(request), (std::vector<std::int32_t>{1002, 1001}));
  // Only tools with rows in CutData remain, which here leaves out 1004.
  EXPECT_EQ(found({.with_cut_data = true, .sort_column = 4}),
            (std::vector<std::int32_t>{1001, 1002, 1003, 2001, 2002, 2003, 2004, 2005}));
  EXPECT_EQ(found({.class_nr = 2, .sort_column = 4}), (std::vector<std::int32_t>{1002, 1004}));
}

TEST_F(ToolQuery, TypedNumbersAreReadNotPasted) {
  const number_format german{L',', L'.', "\3"};
  EXPECT_EQ(found({.dmc = L"8,5", .sort_column = 4}, german), (std::vector<std::int32_t>{1001, 1002, 2003, 2005}));
  EXPECT_EQ(found({.dmc = L"8.5", .sort_column = 4}, german), (std::vector<std::int32_t>{1001, 1002, 2003, 2005}));
  EXPECT_EQ(found({.length = L"22", .radius = L"0.4", .sort_column = 4}), (std::vector<std::int32_t>{1002}));
  EXPECT_EQ(found({.arc = L"95", .nr = L"2002", .sort_column = 4}), (std::vector<std::int32_t>{2003}));
  // "007" is bound as the long long 7, so the typed text never reaches the SQL.
  EXPECT_EQ(ToolQuerySql({.dmc = L"007"}, {}).parameters, std::vector<_variant_t>{_variant_t(7LL)});
  // Text that is no number throws msg_exception while the statement is built, before any query
  // runs; the default format also refuses "8,5".
  EXPECT_THROW(ToolQuerySql({.nr = L"1; DROP TABLE Tools"}, {}), msg_exception);
  EXPECT_THROW(ToolQuerySql({.dmc = L"8,5"}, {}), msg_exception);
}

}  // namespace
}  // namespace qmte::testing
