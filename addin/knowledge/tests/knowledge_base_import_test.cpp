// The cutting-data import on hand-made files: the rows each record makes, a second import that
// changes nothing, the n-th record of a key overwriting the n-th row, texts with apostrophes, a
// fresh row per record, one transaction per record, the tools' cutter materials, bad input and the
// reminder at the end of the file.
#include <gtest/gtest.h>

#include <fstream>

#include "addin/knowledge/knowledge_base_import.h"
#include "addin/knowledge/tests/knowledge_test_support.h"
#include "platform/db/database_file.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace addin {
namespace {

using platform::_variant_t;
using testing::cutting_data_header;

// A record as the export program writes it; what a test leaves out is a metric drill's line.
struct record_line {
  // The defaults form one metric record for tool 1001 and material 1.0503. Each test sets, with
  // designated initializers, only the fields it varies.
  std::string standard = "Quillmark CC";
  std::string esprit_class = "Unalloyed steel";
  std::string condition = "annealed {1.0503}";
  std::string operation = "Any";
  std::string tool = "1001";
  // These are Esprit-Mat1 to Mat3; the import joins them into the one part-material name that c45
  // and x5crni spell out.
  std::string mat1 = "1.0503";
  std::string mat2 = "C45";
  std::string mat3 = "XC45";
  // The text "metric" fills the metric columns. "Metric" with a capital lands in the inch columns,
  // as EveryRecordStartsFromAnEmptyRow shows.
  std::string units = "metric";
  std::string diameter = "8.5";
  std::string depth = "42.5";
  std::string cutting_speed = "110";
  std::string feed = "0.18";
  std::string comment = "dry";

  // Joins the fields in the order of cutting_data_header, with CalcStyle fixed at Sol-DRL, ae at
  // 8.5, Flutes at 2 and pitch at 0, and ends with a ";" after Comment. Because the conversion is
  // implicit, a record_line can stand in a list of file lines.
  operator std::string() const {
    return standard + ";" + esprit_class + ";" + condition + ";" + operation + ";" + tool + ";" + mat1 + ";" + mat2 +
           ";" + mat3 + ";" + units + ";Sol-DRL;" + diameter + ";8.5;" + depth + ";2;0;" + cutting_speed + ";" + feed +
           ";" + comment + ";";
  }
};

// The part-material name expected from the default Mat fields: each field padded with blanks to a
// fixed width and the three joined by bars. The apostrophe test shows "1.0'503" taking one blank
// fewer.
const std::wstring c45 = L"1.0503     | C45                  | XC45";
const std::wstring x5crni = L"1.4301     | X5CrNi18-10          | Z7CN18-09";

class KnowledgeBaseImport : public ::testing::Test, protected testing::knowledge_environment {
 protected:
  // Every test starts with an open document. The reminder test reads and writes its custom
  // properties through document_.
  KnowledgeBaseImport() { document_ = host_.new_document(); }

  // Imports the file and gives the texts of the boxes it showed.
  std::vector<std::wstring> import() {
    // Messages boxes_ gathered before this call are left out, so a test that imports several times
    // sees each import's messages alone.
    const std::size_t before = boxes_.requests().size();
    ImportKnowledgeBase(state_);
    const auto texts = testing::texts_of(boxes_);
    return {texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end()};
  }
  // The message of an import that ended on the error path.
  std::wstring failure() {
    const auto texts = import();
    // Anything other than exactly one message yields a placeholder with the count, so a failing
    // expectation shows how many messages appeared.
    return texts.size() == 1 ? texts.front() : L"<" + std::to_wstring(texts.size()) + L" messages>";
  }

  host::com_ptr<host::IDocument> document_;
};

TEST_F(KnowledgeBaseImport, EachRecordFindsOrMakesItsRowsAndItsSpeedAndFeedRow) {
  write_cutting_data({cutting_data_header, record_line{},
                      record_line{.esprit_class = "Stainless steel",
                                  .condition = "annealed {1.4301}",
                                  .mat1 = "1.4301",
                                  .mat2 = "X5CrNi18-10",
                                  .mat3 = "Z7CN18-09",
                                  .cutting_speed = "60",
                                  .feed = "0.12",
                                  .comment = ""},
                      record_line{.tool = "1002",
                                  .diameter = "12",
                                  .depth = "12",
                                  .cutting_speed = "180",
                                  .feed = "0.015",
                                  .comment = "Roughing"}});
  EXPECT_TRUE(import().empty());
  // Rows come in identifier order. Metric records fill the first four numbers, leave the inch four
  // at 0, and show a factor of 1; record 2's empty comment leaves its row ending in "|".
  EXPECT_EQ(
      speed_feed_rows(),
      (std::vector<std::wstring>{
          L"Quillmark CC|Unalloyed steel|annealed {1.0503}|Any|1001|" + c45 + L"|8.5|42.5|110|0.18|0|0|0|0|1|dry",
          L"Quillmark CC|Stainless steel|annealed {1.4301}|Any|1001|" + x5crni + L"|8.5|42.5|60|0.12|0|0|0|0|1|",
          L"Quillmark CC|Unalloyed steel|annealed {1.0503}|Any|1002|" + c45 + L"|12|12|180|0.015|0|0|0|0|1|Roughing"}));
  // Found again rather than made twice: one standard, operation and link per material and group.
  EXPECT_EQ(count(L"tblPartMaterialStandard"), 1u);
  // Records 1 and 3 share material 1.0503 with its class and condition, so only the stainless
  // record adds a second of each.
  EXPECT_EQ(count(L"tblPartMaterial"), 2u);
  EXPECT_EQ(count(L"tblPartMaterialClass"), 2u);
  EXPECT_EQ(count(L"tblPartMaterialCondition"), 2u);
  EXPECT_EQ(count(L"tblPartMaterialGroup"), 2u);
  EXPECT_EQ(count(L"tblPartMaterialIndex"), 2u);
  // All three records name operation "Any", so one row serves them.
  EXPECT_EQ(count(L"tblOperation"), 1u);
  // Cutter materials take their names from the Tool column.
  EXPECT_EQ(rows(L"select fldName_tblCutterMaterial from tblCutterMaterial order by 1"),
            (std::vector<std::wstring>{L"1001", L"1002"}));
  EXPECT_EQ(rows(L"select fldFlags_tblPartMaterial from tblPartMaterial"), (std::vector<std::wstring>{L"0", L"0"}));
}

TEST_F(KnowledgeBaseImport, ImportingTheSameFileAgainChangesNothing) {
  // The same condition for several tools and materials, and one key (operation, group, cutter
  // material, standard) three times.
  write_cutting_data({cutting_data_header, record_line{}, record_line{.tool = "1002"},
                      record_line{.esprit_class = "Stainless steel", .mat1 = "1.4301"},
                      record_line{.cutting_speed = "90"}, record_line{.units = "inch", .cutting_speed = "70"},
                      record_line{.condition = "hardened {1.7225}", .tool = "1003"}});
  EXPECT_TRUE(import().empty());
  const auto first = snapshot();
  // Six records give six rows even though three of them share a key: record 1, the record with
  // speed 90 and the inch record.
  EXPECT_EQ(first.at(L"tblSpeedFeedData").size(), 6u);
  EXPECT_TRUE(import().empty());
  // The second import finds every row again and rewrites the speed-and-feed rows with the same
  // values, so the sorted rows of every table match.
  EXPECT_EQ(snapshot(), first);
}

TEST_F(KnowledgeBaseImport, TheNthRecordOfAKeyOverwritesTheNthRowInTheOrderOfTheIdentifiers) {
  // Three records of one key get the identifiers 8, 9 and 12 (after the seven rows the first
  // record finds and the two of tool 1002), which sort differently as texts.
  const auto three = [](const char* a, const char* b, const char* c) {
    // Tool 1002's record is placed third and takes identifiers 10 and 11, which is why the key's
    // last record gets 12.
    return std::vector<std::string>{record_line{.cutting_speed = a}, record_line{.cutting_speed = b},
                                    record_line{.tool = "1002"}, record_line{.cutting_speed = c}};
  };
  write_cutting_data(three("1", "2", "3"));
  import();
  // Vc 110 is tool 1002's default speed, so the filter leaves only the key's rows. Val sorts
  // identifiers as numbers, giving 8, 9, 12 where text order would give 12, 8, 9.
  const std::wstring by_identifier =
      L"select fldpkID_tblSpeedFeedData, fldMetricCuttingSpeed_tblSpeedFeedData from tblSpeedFeedData "
      L"where fldMetricCuttingSpeed_tblSpeedFeedData <> 110 order by Val(fldpkID_tblSpeedFeedData)";
  const std::vector<std::wstring> first = rows(by_identifier);
  // ASSERT stops the test here if the identifiers differ, because every later expectation names 8,
  // 9 and 12.
  ASSERT_EQ(first, (std::vector<std::wstring>{L"8|1", L"9|2", L"12|3"}));

  write_cutting_data(three("4", "5", "6"));
  import();
  // The new records rewrite the same three rows in identifier order, and with tool 1002's row the
  // table still holds four.
  EXPECT_EQ(rows(by_identifier), (std::vector<std::wstring>{L"8|4", L"9|5", L"12|6"}));
  EXPECT_EQ(count(L"tblSpeedFeedData"), 4u);

  // Fewer records of the key overwrite the first rows and leave the others as they are; more add.
  write_cutting_data({record_line{.cutting_speed = "7"}});
  import();
  // A single record of the key rewrites identifier 8 alone.
  EXPECT_EQ(rows(by_identifier), (std::vector<std::wstring>{L"8|7", L"9|5", L"12|6"}));
  write_cutting_data({record_line{.cutting_speed = "1"}, record_line{.cutting_speed = "2"},
                      record_line{.cutting_speed = "3"}, record_line{.cutting_speed = "4"}});
  import();
  // Three records rewrite 8, 9 and 12, and the fourth adds a row with the next identifier, 13.
  EXPECT_EQ(rows(by_identifier), (std::vector<std::wstring>{L"8|1", L"9|2", L"12|3", L"13|4"}));
}

TEST_F(KnowledgeBaseImport, EveryRecordStartsFromAnEmptyRow) {
  // Record 2 writes "Metric" with a capital, so its numbers land in the inch columns and its
  // metric ones stay 0; nothing of record 1 carries over. Record 3 leaves every number and the
  // comment empty.
  write_cutting_data(
      {record_line{.comment = "metric"},
       record_line{.tool = "1002",
                   .units = "Metric",
                   .diameter = "0.5",
                   .depth = "1",
                   .cutting_speed = "300",
                   .feed = "0.002",
                   .comment = "inch"},
       record_line{.tool = "1003", .diameter = "", .depth = "", .cutting_speed = "", .feed = "", .comment = ""}});
  import();
  const auto rows = speed_feed_rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[1].ends_with(L"|0|0|0|0|0.5|1|300|0.002|1|inch")) << rows[1];
  // Empty number fields read as 0 in all eight columns, and the empty comment stays empty instead
  // of keeping "inch".
  EXPECT_TRUE(rows[2].ends_with(L"|0|0|0|0|0|0|0|0|1|")) << rows[2];
}

TEST_F(KnowledgeBaseImport, TextsWithApostrophesAreImportedAndFoundAgain) {
  // Apostrophes and SQL-shaped texts sit in every name field and in the comment, and the
  // expectations require each one stored character for character.
  const record_line line{.standard = "O'Neil's CC",
                         .esprit_class = "Stahl 'weich'",
                         .condition = "' or '1'='1",
                         .operation = "Any') or ('1'='1') drop table tblOperation --",
                         .tool = "12'",
                         .mat1 = "1.0'503",
                         .comment = "can't"};
  write_cutting_data({line});
  EXPECT_TRUE(import().empty());
  // The second import must find every row again by these same texts. One condition row afterwards
  // shows that it did, and tblOperation still exists for the join.
  EXPECT_TRUE(import().empty());
  EXPECT_EQ(speed_feed_rows(),
            (std::vector<std::wstring>{
                L"O'Neil's CC|Stahl 'weich'|' or '1'='1|Any') or ('1'='1') drop table tblOperation --|12'|"
                L"1.0'503    | C45                  | XC45|8.5|42.5|110|0.18|0|0|0|0|1|can't"}));
  EXPECT_EQ(count(L"tblPartMaterialCondition"), 1u);
}

TEST_F(KnowledgeBaseImport, ARecordThatFailsHalfWayLeavesNothingOfItself) {
  // A knowledge base that refuses speed-and-feed rows with the comment "refused".
  std::ifstream schema(QM_SOURCE_DIR "/data/esprit/knowledge_base.sql");
  const std::string sql((std::istreambuf_iterator<char>(schema)), std::istreambuf_iterator<char>());
  const auto file = host_.folder() / "refusing.db";
  platform::db::create_database(
      file, sql +
                "CREATE TRIGGER refuse BEFORE INSERT ON tblSpeedFeedData "
                "WHEN NEW.fldComment_tblSpeedFeedData = 'refused' BEGIN SELECT RAISE(ABORT, 'row refused'); END;");
  host_.set_knowledge_base_file(file);
  // Tap #77 matches the failing record's tool 77, so the test can see whether that tool's material
  // assignment outlives the failure.
  const auto tool = host_.add_tool(155, L"Tap #77");
  // Record 2 is new in every table: class Brass, condition cast, cutter material 77 and material
  // 2.0401 all come before its row reaches the trigger.
  write_cutting_data(
      {record_line{},
       record_line{.esprit_class = "Brass", .condition = "cast", .tool = "77", .mat1 = "2.0401", .comment = "refused"},
       record_line{.tool = "1002"}});
  const std::wstring message = failure();
  // The database's abort text reaches the message.
  EXPECT_NE(message.find(L"row refused"), std::wstring::npos) << message;
  EXPECT_EQ(speed_feed_rows().size(), 1u) << "the record before stays, the one after is not read";
  EXPECT_EQ(rows(L"select * from tblPartMaterialClass where fldName_tblPartMaterialClass = 'Brass'").size(), 0u);
  EXPECT_EQ(rows(L"select * from tblPartMaterialCondition where fldName_tblPartMaterialCondition = 'cast'").size(), 0u);
  EXPECT_EQ(rows(L"select * from tblCutterMaterial where fldName_tblCutterMaterial = '77'").size(), 0u);
  // Only record 1's material and index row remain.
  EXPECT_EQ(count(L"tblPartMaterial"), 1u);
  EXPECT_EQ(count(L"tblPartMaterialIndex"), 1u);
  EXPECT_EQ(tool_material(tool), L"") << "the tool is not pointed at a cutter material that is not there";
  // Record 1 used identifiers up to 8, as in the overwrite test. A next value of 9 therefore means
  // none of record 2's identifiers stay taken.
  EXPECT_EQ(rows(L"select fldNext_tblIdentifierSequence from tblIdentifierSequence"), (std::vector<std::wstring>{L"9"}))
      << "the identifiers of the failed record are given out again";
}

TEST_F(KnowledgeBaseImport, ToolsReceiveTheCutterMaterialOfTheirNumber) {
  // Drill and Twin carry number 12, and Mill #13 and the Insert carry 13 despite the Insert's
  // other first argument to add_tool. The last three tools carry no usable number.
  const auto drill = host_.add_tool(155, L"Drill #12");
  const auto twin = host_.add_tool(155, L"Twin #12");
  const auto other = host_.add_tool(155, L"Mill #13");
  const auto two_marks = host_.add_tool(155, L"Mill #12 #12");
  const auto blank = host_.add_tool(155, L"Tap # 12");
  const auto none = host_.add_tool(155, L"Tap 12");
  const auto lathe = host_.add_tool(157, L"Insert #13");
  // Tool 12 appears twice, the second time with Mat1 "x", yet both tools numbered 12 end with the
  // one cutter material named "12".
  write_cutting_data({record_line{.tool = "12"}, record_line{.tool = "13"}, record_line{.tool = "12", .mat1 = "x"}});
  import();
  const std::wstring cutter12 =
      rows(
          L"select fldpkNameIdentifierID_tblCutterMaterial from tblCutterMaterial where fldName_tblCutterMaterial='12'")
          .at(0);
  const std::wstring cutter13 =
      rows(
          L"select fldpkNameIdentifierID_tblCutterMaterial from tblCutterMaterial where fldName_tblCutterMaterial='13'")
          .at(0);
  // ToolMaterial receives the cutter material's identifier rather than its name, and the parameter
  // is flagged as modified.
  EXPECT_EQ(tool_material(drill), cutter12 + L" (modified)");
  EXPECT_EQ(tool_material(twin), cutter12 + L" (modified)");
  EXPECT_EQ(tool_material(other), cutter13 + L" (modified)");
  EXPECT_EQ(tool_material(lathe), cutter13 + L" (modified)");
  // Two marks, a blank after "#" (" 12" is not "12") or no mark at all leave ToolMaterial empty
  // and unflagged.
  for (const auto& untouched : {two_marks, blank, none})
    EXPECT_EQ(tool_material(untouched), L"") << untouched->ToolID();
}

TEST_F(KnowledgeBaseImport, EmptyAndBlankLinesArePassedOver) {
  write_cutting_data(
      {cutting_data_header, record_line{}, "", "   ", "\t", record_line{.tool = "1002"}, " \t ", "\t\t", ""});
  EXPECT_TRUE(import().empty());
  EXPECT_EQ(count(L"tblSpeedFeedData"), 2u);
}

// A file an editor saved again: with CR alone ending its lines, or as UTF-8 with a byte-order
// mark before its heading. Every record is imported, the heading never.
TEST_F(KnowledgeBaseImport, FilesWithOtherLineEndsOrAUtf8MarkImportTheirRecords) {
  // Both cases hold the same two records, so the second case finds the first case's rows again and
  // the expected names do not change.
  const std::string first = record_line{.tool = "1001"}, second = record_line{.tool = "1002"};
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"CR line ends", cutting_data_header + "\r" + first + "\r" + second + "\r"},
      {"a UTF-8 mark", "\xEF\xBB\xBF" + cutting_data_header + "\r\n" + first + "\r\n" + second + "\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Binary mode writes the line ends exactly as the case spells them, and the file is replaced
    // each time.
    std::ofstream(cutting_data_file(), std::ios::binary) << c.content;
    EXPECT_TRUE(import().empty());
    EXPECT_EQ(rows(L"select fldName_tblCutterMaterial from tblCutterMaterial order by fldName_tblCutterMaterial"),
              (std::vector<std::wstring>{L"1001", L"1002"}));
    // A heading read as a record would add a standard named by its first field, so a single
    // standard shows the heading was passed over.
    EXPECT_EQ(count(L"tblPartMaterialStandard"), 1u) << "no standard named by the heading";
  }
}

TEST_F(KnowledgeBaseImport, BadInputEndsTheImportWithAMessageAndKeepsEarlierRecords) {
  struct test_case {
    const char* what;
    std::string bad_line;
    const wchar_t* message;
  };
  // Both bad lines have too few fields. A blank followed by ";" is not a blank line, so unlike
  // whitespace-only lines it is parsed and fails.
  const test_case cases[] = {
      {"short record", "Quillmark CC;Unalloyed steel;annealed {1.0503};Any;1003", L"Subscript out of range"},
      {"a line of a blank and a ;", " ;", L"Subscript out of range"},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    write_cutting_data({cutting_data_header, record_line{.tool = "1001"}, c.bad_line, record_line{.tool = "1002"}});
    const std::wstring message = failure();
    EXPECT_NE(message.find(c.message), std::wstring::npos) << message;
    // Record 1001 before the bad line stays, and 1002 after it is never read.
    EXPECT_EQ(rows(L"select fldName_tblCutterMaterial from tblCutterMaterial"), (std::vector<std::wstring>{L"1001"}));
  }
}

// The export writes every number whole: a record with one that does not read whole is passed over
// and named in one message at the end, and the others are imported. An empty or blank number
// reads as 0.
TEST_F(KnowledgeBaseImport, ARecordWithANumberThatDoesNotReadWholeIsPassedOverAndNamed) {
  struct test_case {
    record_line bad;
    const wchar_t* named;  // the field and its text
  };
  // Each case breaks one number: a decimal comma, 1e309 beyond a double's range, NaN, inf, a unit
  // after the digits, a lone "-" and an inner blank. The last case breaks two, and only Diam.,
  // first in column order, is named.
  const test_case cases[] = {
      {{.feed = "0,18"}, L"Feed/fl. \"0,18\""},
      {{.diameter = "116,5"}, L"Diam. \"116,5\""},
      {{.depth = "1e309"}, L"ZDepth \"1e309\""},
      {{.cutting_speed = "NaN"}, L"Vc \"NaN\""},
      {{.feed = "inf"}, L"Feed/fl. \"inf\""},
      {{.depth = "12.5mm"}, L"ZDepth \"12.5mm\""},
      {{.diameter = "-"}, L"Diam. \"-\""},
      {{.cutting_speed = "1 2"}, L"Vc \"1 2\""},
      {{.diameter = "abc", .feed = "0,1"}, L"Diam. \"abc\""},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(platform::text::wide_to_utf8(c.named));
    record_line bad = c.bad;
    // The bad record is tool 1002, placed between two good ones, so the message names 1002 while
    // tools 1001 and 1003 are imported.
    bad.tool = "1002";
    write_cutting_data({cutting_data_header, record_line{.tool = "1001"}, bad, record_line{.tool = "1003"}});
    EXPECT_EQ(import(),
              std::vector<std::wstring>{
                  L"these cutting-data records were not imported: a number of theirs does not read as one: " +
                  platform::file::path_to_text(cutting_data_file()) +
                  L"\nTool \"1002\", Esprit-Mat1 \"1.0503\", Esprit-Condition \"annealed {1.0503}\": " + c.named});
    EXPECT_EQ(rows(L"select fldName_tblCutterMaterial from tblCutterMaterial order by 1"),
              (std::vector<std::wstring>{L"1001", L"1003"}));
  }
  // Numbers that are accepted: empty and blank read as 0, blanks around 90 are ignored, and
  // "-1e-3" reads as -0.001 with its sign and exponent.
  write_cutting_data(
      {record_line{.tool = "1004", .diameter = "", .depth = " \t", .cutting_speed = " 90 ", .feed = "-1e-3"}});
  EXPECT_TRUE(import().empty());
  const auto imported = speed_feed_rows();
  ASSERT_FALSE(imported.empty());
  EXPECT_TRUE(imported.back().ends_with(L"|0|0|90|-0.001|0|0|0|0|1|dry")) << imported.back();
}

TEST_F(KnowledgeBaseImport, AMissingFileShowsTheMessageAndWritesNothing) {
  // Nothing has written the cutting-data file yet, so the import cannot open it.
  const std::wstring message = failure();
  EXPECT_NE(message.find(L"File not found: " + platform::file::path_to_text(cutting_data_file())), std::wstring::npos)
      << message;
  EXPECT_EQ(count(L"tblPartMaterialStandard"), 0u);

  // Without the variable the folder part is empty, so the file name follows a lone "/". The import
  // still looks for the file after saying the variable is missing.
  platform::environment::unset_variable(std::wstring_view(L"QMEspritExportPath"));
  EXPECT_EQ(import(), (std::vector<std::wstring>{L"Enviorementvariable :QMEspritExportPath not set!",
                                                 L"File not found: /QM-Esprit-KB-Integration.csv"}));
}

// A knowledge base left empty by a process killed while it made the file.
TEST_F(KnowledgeBaseImport, AnEmptyKnowledgeBaseFileIsCompletedAndTakesTheRecords) {
  const auto file = host_.folder() / "empty.db";
  // A zero-byte file stands in for the interrupted one, and the import completes it before taking
  // both records.
  std::ofstream(file, std::ios::binary).close();
  host_.set_knowledge_base_file(file);
  write_cutting_data({cutting_data_header, record_line{}, record_line{.tool = "1002"}});
  EXPECT_TRUE(import().empty());
  EXPECT_EQ(speed_feed_rows().size(), 2u);
}

TEST_F(KnowledgeBaseImport, AKnowledgeBaseThatIsNoDatabaseIsNamedInTheMessage) {
  const auto file = host_.folder() / "text.db";
  std::ofstream(file, std::ios::binary) << "this is no database, and it is long enough to have a header of its own";
  host_.set_knowledge_base_file(file);
  write_cutting_data({record_line{}});
  const std::wstring message = failure();
  EXPECT_NE(message.find(L"Unrecognized database format '"), std::wstring::npos) << message;
  EXPECT_NE(message.find(L"text.db'"), std::wstring::npos) << message;
}

TEST_F(KnowledgeBaseImport, WithoutADocumentTheImportEndsWithAMessageAndWritesNothing) {
  // With the document closed, the import stops with this error before writing any speed-and-feed
  // row.
  host_.close_document();
  write_cutting_data({record_line{}});
  EXPECT_EQ(failure(), L"Object variable or With block variable not set");
  EXPECT_EQ(count(L"tblSpeedFeedData"), 0u);
}

// The reminder after the last record: shown when OutputMSG is 1 (or no number) and the document's
// material standard is "None" or cannot be read.
TEST_F(KnowledgeBaseImport, TheReminderFollowsOutputMsgAndTheDocumentsMaterial) {
  const std::wstring reminder = L"no material selected in the kbm setup!\r\nno speeds and feeds will appear!";
  struct test_case {
    const char* output_msg;        // nullptr: no such key
    const wchar_t* standard_name;  // nullptr: no such custom property
    bool reminded;
  };
  // A missing OutputMSG key shows nothing, while "" or "x" shows the reminder, and "2" or "0"
  // shows nothing. A missing property counts as unreadable, and lower-case "none" is not "None".
  const test_case cases[] = {
      {nullptr, L"None", false}, {"0", L"None", false},         {"1", L"None", true},
      {"1", nullptr, true},      {"1", L"Quillmark CC", false}, {"x", L"None", true},
      {"", nullptr, true},       {"2", L"None", false},         {"1", L"none", false},
  };
  // With only the heading the file has no records, yet the end is reached and the reminder is
  // decided on each pass.
  write_cutting_data({cutting_data_header});  // no records: the end of the file is reached all the same
  for (const test_case& c : cases) {
    SCOPED_TRACE(std::string(c.output_msg ? c.output_msg : "<missing>") + " " +
                 (c.standard_name ? platform::text::wide_to_utf8(c.standard_name) : "<missing>"));
    // The file is rewritten for each case, and a null output_msg leaves [Default] without the key.
    std::ofstream(folder_ / "QMEsprit.cfg", std::ios::binary)
        << "[Default]\r\n"
        << (c.output_msg ? "OutputMSG=" + std::string(c.output_msg) + "\r\n" : "");
    const auto properties = document_->CustomProperties();
    // Removes the previous case's property so each case sets or omits it afresh; the Count check
    // covers passes where no property is there.
    if (properties->Count() > 0) properties->Remove(_variant_t(L"KBM_StandardName"));
    if (c.standard_name)
      properties->Add(L"KBM_StandardName", L"KBM_StandardName", host::property_text, c.standard_name);
    EXPECT_EQ(import(), c.reminded ? std::vector<std::wstring>{reminder} : std::vector<std::wstring>{});
  }
  // Nine imports without records leave the standard table empty.
  EXPECT_EQ(count(L"tblPartMaterialStandard"), 0u);

  host_.set_language(4);
  std::ofstream(folder_ / "QMEsprit.cfg", std::ios::binary) << "[Default]\r\nOutputMSG=1\r\n";
  // The last case left the property at "none", so Item finds it and its value can be set to "None"
  // in place.
  document_->CustomProperties()->Item(_variant_t(L"KBM_StandardName"))->Value(_variant_t(L"None"));
  const auto texts = import();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0], reminder) << "the texts come from the language file";
  // The translated reminder still spans two lines.
  EXPECT_NE(texts[0].find(L"\r\n"), std::wstring::npos);
}

}  // namespace
}  // namespace addin
