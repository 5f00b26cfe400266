/*
 * Builds, in a given folder, the three files the database tests open: a back-end with a few tables
 * and rows, a front-end, and a workgroup with one added user. The back-end is written first. The
 * front-end has a version table and one MSysLinkedTables row per back-end table, each pointing at
 * the back-end through a Jet connection string of its absolute path. The workgroup is created
 * last. connection_string pairs the front-end with that workgroup.
 */
#include "platform/db/tests/test_database.h"

#include "platform/db/connection_string.h"
#include "platform/db/database_file.h"
#include "platform/db/workgroup.h"
#include "platform/text/text.h"

namespace platform::db::testing {

test_files build_test_database(const std::filesystem::path& folder, const std::wstring& link_type) {
  test_files files{folder / "Quillmark.mde", folder / "QMData.mdb", folder / "system.mdw"};
  create_database(files.back_end, R"(
    CREATE TABLE QMData (MainVersion LONG, Version LONG);
    INSERT INTO QMData VALUES (4, 5);
    CREATE TABLE Tools (Nr INTEGER PRIMARY KEY, Descript TEXT(50) COLLATE NOCASE, MachineNr LONG,
                        NonMetric YESNO NOT NULL DEFAULT 0, DMC DOUBLE, Teeth SMALLINT, Coolent BYTE,
                        Price CURRENCY, Created DATETIME, Drawing LONGBINARY, Weight SINGLE);
    CREATE TABLE Parts (ID INTEGER PRIMARY KEY, NonMetric YESNO NOT NULL DEFAULT 0, DMMin DOUBLE,
                        NameGiving YESNO NOT NULL DEFAULT 0);
    CREATE TABLE ToolParts (ToolNr LONG, PartID LONG, Pos SMALLINT, AdjDMVal DOUBLE DEFAULT 0);
    CREATE TABLE Machines (Nr INTEGER PRIMARY KEY, Name TEXT(50) COLLATE NOCASE);
    CREATE TABLE ZURazuvo (CamID LONG, ToolNr LONG, Transferred YESNO NOT NULL DEFAULT 0,
                           UserModel YESNO NOT NULL DEFAULT 0, UserModelName TEXT(255));
    INSERT INTO Machines VALUES (1, 'DMU 50'), (2, 'Index G200');
    INSERT INTO Tools VALUES (1, 'Drill D8', 1, 0, 8.5, 2, 3, 12.5, '2024-03-07 12:00:00', X'0102', 0.25),
                             (2, 'End mill D12', 1, -1, 12, 4, NULL, NULL, NULL, NULL, NULL),
                             (3, 'Boring bar', 2, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    INSERT INTO Parts VALUES (10, -1, 1.5, -1), (11, 0, 2.5, 0);
    INSERT INTO ToolParts VALUES (1, 10, 1, 0), (1, 11, 2, 0.5), (2, 10, 1, 0);
  )");
  // The link type goes into every link row as UTF-8, "LINK" unless the caller asks otherwise.
  const std::string type = text::wide_to_utf8(link_type);
  // The provider string goes into an SQL text literal, so its quotes are doubled once more.
  std::string provider;
  // Each single quote is doubled, so a provider string a'b becomes a''b and stays one SQL literal
  // inside the INSERT.
  for (char c : text::wide_to_utf8(jet_connection_string(std::filesystem::absolute(files.back_end)))) {
    if (c == '\'') provider += '\'';
    provider += c;
  }
  std::string links;
  // One link row for each table created in the back-end above. A table added there needs a row
  // here as well.
  for (const char* table : {"QMData", "Tools", "Parts", "ToolParts", "Machines", "ZURazuvo"})
    links += std::string("INSERT INTO MSysLinkedTables VALUES ('") + table + "', '" + type + "', 'QMData.mdb', '" +
             provider + "');\n";
  create_database(files.front_end, R"(
    CREATE TABLE Quillmark (MainVersion LONG, Version LONG);
    INSERT INTO Quillmark VALUES (5, 12);
    CREATE TABLE MSysLinkedTables (Name TEXT PRIMARY KEY, Type TEXT, Database TEXT, ProviderString TEXT);
  )" + links,
                  journal::rollback);
  create_workgroup(files.workgroup);
  // The password holds a quote, which the tests use to check that quoting survives connection
  // strings and SQL.
  set_workgroup_user(files.workgroup, L"anna", L"S3cret'x");
  return files;
}

std::wstring connection_string(const test_files& files) {
  // Passes the workgroup built beside the database together with the front-end.
  return jet_connection_string(files.front_end, files.workgroup);
}

}  // namespace platform::db::testing
