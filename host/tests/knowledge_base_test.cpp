// The knowledge base: rows added through its records and read back with SQL, its unique index,
// and a file that lacks tables.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "host/interfaces/class_ids.h"
#include "host/testing/host_fixture.h"
#include "host/testing/knowledge_base_rows.h"
#include "host/tests/host_test_support.h"
#include "platform/com/activation.h"
#include "platform/db/database_file.h"
#include "platform/db/session.h"
#include "platform/text/text.h"

namespace host {
namespace {

using testing::error_of;
using testing::write_file;

// Each test gets its own host fixture; kb_ is declared after host_ because members initialize in
// declaration order and kb_ is taken from host_.
class KnowledgeBaseTest : public ::testing::Test {
 protected:
  // Each result row comes back as one string with its columns joined by "|", which is the form
  // every expectation in this file compares against.
  std::vector<std::wstring> rows(const std::wstring& sql) { return testing::knowledge_base_rows(*kb_, sql); }

  testing::host_fixture host_;
  com_ptr<IKnowledgeBase> kb_ = host_.knowledge_base();
};

// Each Add call writes a fresh identifier back into the record it is given, replacing whatever the
// record held ("stale" here). The standard's new identifier then serves as the standard of the
// cutter material and the part material.
TEST_F(KnowledgeBaseTest, AddedRecordsGetNewIdentifiersAndReadBackWithSql) {
  StandardRecord standard{L"Quillmark CC", L"stale"};
  kb_->AddStandard(standard);
  NamedItemRecord cutter{L"1001", L"", standard.Identifier};
  kb_->AddCutterMaterial(cutter);
  // The name itself holds "|" characters, the same separator rows uses, so only the flags column
  // of this table is read back below.
  PartMaterialRecord material{L"1.0503     | C45                  | XC45", L"", standard.Identifier};
  kb_->AddPartMaterial(material);
  EXPECT_NE(standard.Identifier, L"stale");
  EXPECT_NE(cutter.Identifier, standard.Identifier);
  // The query names the standard in lower case yet finds "Quillmark CC", so the name column must
  // compare without case (the hand-made schema further down declares it COLLATE NOCASE).
  EXPECT_EQ(rows(L"select * from tblPartMaterialStandard where fldName_tblPartMaterialStandard='quillmark cc'"),
            (std::vector<std::wstring>{standard.Identifier + L"|Quillmark CC"}))
      << "names compare without regard to case";
  EXPECT_EQ(
      rows(L"select fldpkNameIdentifierID_tblCutterMaterial, fldStandard_tblCutterMaterial from tblCutterMaterial "
           L"where fldName_tblCutterMaterial='1001'"),
      (std::vector<std::wstring>{cutter.Identifier + L"|" + standard.Identifier}));
  // A part material added without flags is stored with 0.
  EXPECT_EQ(rows(L"select fldFlags_tblPartMaterial from tblPartMaterial"), (std::vector<std::wstring>{L"0"}));
}

// The unique index covers the triple of group, standard and material; the same triple inserted
// again must fail.
TEST_F(KnowledgeBaseTest, ALinkOfAGroupAndAMaterialIsRefusedTheSecondTime) {
  const std::wstring insert =
      L"insert into tblPartMaterialIndex "
      L"(fldpkPartMaterialGroupId_tblPartMaterialIndex,fldStandard_tblPartMaterialIndex,"
      L"fldpkPartmaterialId_tblPartMaterialIndex) values ('5','1','7')";
  // The first insert succeeds; the second, identical one must fail with some HRESULT other than
  // S_OK, and the table still holds one row.
  kb_->Connection()->Execute(insert);
  EXPECT_NE(error_of([&] { kb_->Connection()->Execute(insert); }), platform::S_OK);
  EXPECT_EQ(rows(L"select * from tblPartMaterialIndex").size(), 1u);
}

// UpdateSpeedFeed finds the row by the identifier it was added under and rewrites it: speed 110
// becomes 60, while the comment and factor read back unchanged.
TEST_F(KnowledgeBaseTest, SpeedFeedRowsAreAddedUnderTheirIdentifierAndOverwritten) {
  SpeedFeedRecord row;
  row.Identifier = kb_->NewIdentifier();
  row.OperationIdentifier = L"op";
  row.PartMaterialGroupIdentifier = L"group";
  row.CutterMaterialIdentifier = L"cutter";
  row.MetricCuttingSpeed = 110;
  row.Factor = 1;
  row.Comment = L"Through coolant 40 bar";
  kb_->AddSpeedFeed(row);
  row.MetricCuttingSpeed = 60;
  kb_->UpdateSpeedFeed(row);
  EXPECT_EQ(
      rows(L"select fldMetricCuttingSpeed_tblSpeedFeedData, fldComment_tblSpeedFeedData, fldFactor_tblSpeedFeedData "
           L"from tblSpeedFeedData where fldfkCutterMaterialID_tblSpeedFeedData='cutter'"),
      (std::vector<std::wstring>{L"60|Through coolant 40 bar|1"}));
  // An identifier that was drawn but never added has no row, so the update fails with
  // DISP_E_BADINDEX instead of inserting one.
  row.Identifier = kb_->NewIdentifier();
  EXPECT_EQ(error_of([&] { kb_->UpdateSpeedFeed(row); }), platform::DISP_E_BADINDEX);
  // Two calls in a row must yield two different identifiers.
  EXPECT_NE(kb_->NewIdentifier(), kb_->NewIdentifier());
}

TEST_F(KnowledgeBaseTest, CuttingToolsTheirParametersAndGroups) {
  // A ToolID with no tool yields a record with an empty Identifier; the test fills in that record
  // and adds it.
  CuttingToolRecord tool = kb_->GetCuttingTool(L"Drill #1001");
  EXPECT_TRUE(tool.Identifier.empty());
  tool.Style = 155;
  // AddCuttingTool returns true and assigns an identifier. A second tool with the same ToolID
  // returns false, and a look-up still finds the first one.
  EXPECT_TRUE(kb_->AddCuttingTool(tool));
  EXPECT_FALSE(tool.Identifier.empty());
  CuttingToolRecord again{L"", L"Drill #1001", 155};
  EXPECT_FALSE(kb_->AddCuttingTool(again)) << "one cutting tool per ToolID";
  EXPECT_EQ(kb_->GetCuttingTool(L"Drill #1001").Identifier, tool.Identifier);

  // ParameterToolId gives an empty string while the tool has no parameters, and the tool's ToolID
  // once it has some.
  EXPECT_EQ(kb_->ParameterToolId(L"Drill #1001"), L"");
  // Each entry is the tool's identifier, a value, and a parameter number: 521 with "8.5", and 519
  // with "Drill".
  kb_->AddToolParameters({{tool.Identifier, L"8.5", 521}, {tool.Identifier, L"Drill", 519}});
  EXPECT_EQ(kb_->ParameterToolId(L"Drill #1001"), L"Drill #1001");
  kb_->UpdateToolParameters({{tool.Identifier, L"9", 521}});
  // After updating with only 521 set to "9", the table holds that one row; the 519 row is gone as
  // well.
  EXPECT_EQ(rows(L"select fldParameterID_tblCuttingToolParameter, fldValue_tblCuttingToolParameter "
                 L"from tblCuttingToolParameter"),
            (std::vector<std::wstring>{L"521|9"}));

  NamedItemRecord group{L"Quillmark - DMU 50", L"", L"Quillmark - Tools"};
  kb_->AddCuttingToolGroup(group);
  // The tool is added to the same group twice, yet one membership row remains.
  kb_->AddToolToGroup(tool, group.Identifier);
  kb_->AddToolToGroup(tool, group.Identifier);
  EXPECT_EQ(rows(L"select * from tblCuttingToolGroupMember"),
            (std::vector<std::wstring>{group.Identifier + L"|" + tool.Identifier}));
}

// An import looks its rows up by name or by key for every record it reads; each look-up must
// search an index, not scan its table, or an import of many records costs more than linearly.
TEST_F(KnowledgeBaseTest, LookUpsByNameAndByKeySearchAnIndex) {
  // Each entry is the FROM and WHERE tail of a look-up, with one "?" per key column; it is
  // prefixed with EXPLAIN QUERY PLAN below.
  const char* look_ups[] = {
      "tblPartMaterialStandard WHERE fldName_tblPartMaterialStandard = ?",
      "tblPartMaterial WHERE fldName_tblPartMaterial = ? AND fldfkPartMaterialStandardId_tblPartMaterial = ?",
      "tblPartMaterialClass WHERE fldName_tblPartMaterialClass = ? AND fldStandard_tblPartMaterialClass = ?",
      "tblPartMaterialCondition WHERE fldName_tblPartMaterialCondition = ?",
      "tblPartMaterialGroup WHERE fldfkPartMaterialClassID_tblPartMaterialGroup = ? "
      "AND fldfkPartMaterialConditionID_tblPartMaterialGroup = ? AND fldStandard_tblPartMaterialGroup = ?",
      "tblOperation WHERE fldName_tblOperation = ?",
      "tblCutterMaterial WHERE fldName_tblCutterMaterial = ?",
      "tblSpeedFeedData WHERE fldfkOperationID_tblSpeedFeedData = ? AND fldfkPartMaterialGroupID_tblSpeedFeedData = ? "
      "AND fldfkCutterMaterialID_tblSpeedFeedData = ? AND fldStandard_tblSpeedFeedData = ?",
      "tblCuttingToolGroup WHERE fldName_tblCuttingToolGroup = ?",
      "tblCuttingTool WHERE fldToolID_tblCuttingTool = ?",
  };
  // The raw SQLite handle behind the knowledge base's connection, used to prepare the plan
  // statements directly.
  sqlite3* db = kb_->Connection()->open_session()->handle();
  for (const char* look_up : look_ups) {
    const std::string sql = std::string("EXPLAIN QUERY PLAN SELECT * FROM ") + look_up;
    sqlite3_stmt* plan = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &plan, nullptr), SQLITE_OK) << sql;
    std::string steps;
    // Column 3 of an EXPLAIN QUERY PLAN row is its detail text. The steps are joined with "; " so
    // that a failure message shows the whole plan.
    while (sqlite3_step(plan) == SQLITE_ROW)
      steps += reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)) + std::string("; ");
    sqlite3_finalize(plan);
    // A look-up passes only if its plan has a SEARCH step and no SCAN step anywhere.
    EXPECT_NE(steps.find("SEARCH"), std::string::npos) << look_up << ": " << steps;
    EXPECT_EQ(steps.find("SCAN"), std::string::npos) << look_up << ": " << steps;
  }
}

// A file that lacks tables (left empty, or half made, by a process killed while it made the file)
// is completed where it stands: what it holds stays, and the identifiers go on from its sequence.
TEST_F(KnowledgeBaseTest, AFileThatLacksTablesIsCompletedAndKeepsWhatItHolds) {
  // An empty sql means the case writes a zero-byte file; otherwise create_database builds the file
  // from that script.
  const struct {
    const char* what;
    std::string sql;  // empty: a file of no bytes
    std::wstring next_identifier;
    std::vector<std::wstring> standards;
  } cases[] = {
      {"an empty file", "", L"1", {}},
      {"the first tables only, with their rows",
       "CREATE TABLE tblIdentifierSequence (fldNext_tblIdentifierSequence LONG NOT NULL);"
       "INSERT INTO tblIdentifierSequence VALUES (42);"
       "CREATE TABLE tblPartMaterialStandard (fldNameIdentifierId_tblPartMaterialStandard TEXT(40) NOT NULL PRIMARY KEY,"
       " fldName_tblPartMaterialStandard TEXT(255) NOT NULL COLLATE NOCASE);"
       "INSERT INTO tblPartMaterialStandard VALUES ('41', 'Kept CC');",
       L"42",
       {L"41|Kept CC"}},
      {"one table of its own shape", "CREATE TABLE tblOperation (fldName_tblOperation TEXT(255));", L"1", {}},
  };
  // The three cases cover an empty file, a file whose sequence holds 42 beside a standard with
  // identifier 41, and a file with a tblOperation of a different shape. For the second case, the
  // next identifier read must be 42 and standard 41 must survive.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own file, named after the case, in the fixture's folder.
    const auto file = host_.folder() / (std::string(c.what) + ".db");
    if (c.sql.empty()) write_file(file, "");
    else platform::db::create_database(file, c.sql);
    // The file is set before knowledge_base() so that the new object opens this file.
    host_.set_knowledge_base_file(file);
    const auto kb = host_.knowledge_base();
    EXPECT_EQ(testing::knowledge_base_rows(*kb, L"select * from tblPartMaterialStandard"), c.standards);
    EXPECT_EQ(kb->NewIdentifier(), c.next_identifier);
    // Every table listed in knowledge_base_tables must answer a plain select once the file has
    // been completed.
    for (const std::wstring_view table : knowledge_base_tables)
      EXPECT_EQ(error_of([&] { testing::knowledge_base_rows(*kb, L"select * from " + std::wstring(table)); }),
                platform::S_OK)
          << platform::text::wide_to_utf8(table);
  }
}

// The knowledge base's path goes into a connection string: a folder whose name holds the string's
// own separators and quotes must still name the file, which is made there and read back.
TEST_F(KnowledgeBaseTest, AFileInAFolderNamedWithSeparatorsAndQuotesOpens) {
  // The names hold ";", single and double quotes, "=", non-ASCII letters and leading and trailing
  // spaces.
  for (const char* name : {"a;b'c", "say \"x=y\"", " Größe; Ø 12 "}) {
    SCOPED_TRACE(name);
    const auto file = host_.folder() / name / "KnowledgeBase.db";
    // Only the folder is made here; the knowledge-base file itself is created by the host.
    std::filesystem::create_directories(file.parent_path());
    host_.set_knowledge_base_file(file);
    const auto kb = host_.knowledge_base();
    StandardRecord standard{L"Quillmark CC", L""};
    kb->AddStandard(standard);
    EXPECT_EQ(testing::knowledge_base_rows(*kb, L"select * from tblPartMaterialStandard"),
              (std::vector<std::wstring>{standard.Identifier + L"|Quillmark CC"}));
    // The file exists at exactly this path, so the name was not cut at a separator or quote.
    EXPECT_TRUE(std::filesystem::exists(file));
  }
}

// What makes a missing table, run again over a knowledge base that another process made and
// filled meanwhile, changes nothing in it.
TEST_F(KnowledgeBaseTest, TheSchemaRunOverAFilledKnowledgeBaseChangesNothing) {
  // A standard and one drawn identifier fill the file before the schema script runs over it.
  StandardRecord standard{L"Quillmark CC", L""};
  kb_->AddStandard(standard);
  const std::wstring next = kb_->NewIdentifier();
  // QM_SOURCE_DIR is a string literal joined at compile time, pointing to the source tree's schema
  // script.
  std::ifstream schema(QM_SOURCE_DIR "/data/esprit/knowledge_base.sql");
  // The script runs straight on the fixture's default file, which is the one kb_ holds open.
  platform::db::run_script(host_.folder() / "KnowledgeBase.db",
                           std::string(std::istreambuf_iterator<char>(schema), std::istreambuf_iterator<char>()));
  EXPECT_EQ(rows(L"select * from tblPartMaterialStandard"),
            (std::vector<std::wstring>{standard.Identifier + L"|Quillmark CC"}));
  // The sequence must still point one past the last drawn identifier: if NewIdentifier returned
  // "5", it reads "6".
  EXPECT_EQ(rows(L"select * from tblIdentifierSequence"),
            (std::vector<std::wstring>{std::to_wstring(std::stol(next) + 1)}));
}

TEST_F(KnowledgeBaseTest, WithoutAFileEveryUseSaysSo) {
  host_.set_knowledge_base_file({});
  std::wstring why;
  // With an empty path the call fails with E_FAIL, and the description names the missing file.
  EXPECT_EQ(error_of([&] { host_.knowledge_base()->NewIdentifier(); }, &why), platform::E_FAIL);
  EXPECT_NE(why.find(L"No knowledge-base file"), std::wstring::npos) << why;
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// The host keeps its knowledge base open while it runs: the knowledge-base objects a client makes
// one after another work on one connection, which commits without waiting for the disk, until the
// host is given another file.
TEST(KnowledgeBaseConnection, TheObjectsOfARunShareOneConnectionToTheirFile) {
  // There is no fixture class here, because the test changes the knowledge-base file partway
  // through.
  testing::host_fixture host;
  const auto first = host.knowledge_base()->Connection();
  // A second knowledge-base object hands back the same connection as the first.
  EXPECT_EQ(host.knowledge_base()->Connection(), first);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(first->open_session()->handle(), "PRAGMA synchronous", -1, &statement, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(statement, 0), 1) << "NORMAL: commits wait for checkpoints only";
  sqlite3_finalize(statement);

  // After the file changes, a new connection is opened, and the objects made after it share that
  // one.
  host.set_knowledge_base_file(host.folder() / "other.db");
  const auto other = host.knowledge_base()->Connection();
  EXPECT_NE(other, first);
  EXPECT_EQ(host.knowledge_base()->Connection(), other);
}

}  // namespace
}  // namespace host
