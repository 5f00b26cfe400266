// The cutting-data file's lines: which are passed over, how a record splits into its fields and
// numbers, the part-material names built from its three designations, and the file read as ANSI.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "addin/knowledge/cutting_data_file.h"
#include "addin/services/run_time_errors.h"
#include "addin/tests/addin_test_support.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text.h"

namespace addin {
namespace {

using testing::error_of;

TEST(CuttingDataLine, FieldsByPosition) {
  const cutting_data_record record = parse_cutting_data_line(
      L"Quillmark CC;Unalloyed steel;annealed {1.0503};Any;1001;1.0503;C45;XC45;metric;Sol-DRL;8.5;8.5;42.5;2;0;110;0.18;"
      L"Through coolant 40 bar;");
  EXPECT_EQ(record.standard, L"Quillmark CC");
  EXPECT_EQ(record.esprit_class, L"Unalloyed steel");
  EXPECT_EQ(record.esprit_condition, L"annealed {1.0503}");
  EXPECT_EQ(record.esprit_operation, L"Any");
  EXPECT_EQ(record.tool, L"1001");
  // Joining the three designations with a bar checks all three in one comparison, and a failure
  // shows which one is misplaced.
  EXPECT_EQ(record.mat1 + L"|" + record.mat2 + L"|" + record.mat3, L"1.0503|C45|XC45");
  EXPECT_EQ(record.units, L"metric");
  EXPECT_EQ(record.diameter, 8.5);
  EXPECT_EQ(record.depth, 42.5);
  EXPECT_EQ(record.cutting_speed, 110);
  EXPECT_EQ(record.feed_per_flute, 0.18);
  EXPECT_EQ(record.comment, L"Through coolant 40 bar");
}

TEST(CuttingDataLine, FieldsStayAsTheyStandAndNumbersReadWhole) {
  // The fields of this line: 11th " 12.5 " is the diameter, 13th "\t-3" the depth, 16th empty the
  // speed, 17th "1e-005" the feed, and 18th "last" the comment. The 19th and 20th fields are
  // dropped.
  const cutting_data_record record =
      parse_cutting_data_line(L" S ;\"C\";;Any; 12;a;b;c;inch;x; 12.5 ;x;\t-3;x;x;;1e-005;last;extra;more");
  EXPECT_EQ(record.standard, L" S ");
  // Quotes are not stripped: a text field keeps every character between its semicolons.
  EXPECT_EQ(record.esprit_class, L"\"C\"");
  EXPECT_EQ(record.esprit_condition, L"");
  EXPECT_EQ(record.tool, L" 12");
  EXPECT_EQ(record.diameter, 12.5) << "blanks around a number";
  EXPECT_EQ(record.depth, -3) << "a tab before it";
  EXPECT_EQ(record.cutting_speed, 0) << "an empty field";
  EXPECT_EQ(record.feed_per_flute, 1e-5) << "the exponent form the export writes";
  EXPECT_EQ(record.comment, L"last") << "fields after the 18th are ignored";
  EXPECT_FALSE(record.unreadable);
}

// A number field that holds text but no whole number makes the record unreadable, naming the first
// such field by its column; the record's numbers are never anything but finite.
TEST(CuttingDataLine, ANumberThatDoesNotReadWholeMakesTheRecordUnreadable) {
  // Each case varies only the diameter (11th field) and the feed (17th field). Column and text
  // give what the record should name, and a null column means the record must read.
  const struct {
    const wchar_t* diameter;
    const wchar_t* feed;
    const wchar_t* column;  // nullptr: readable
    const wchar_t* text;
  } cases[] = {
      {L"8.5", L"0,18", L"Feed/fl.", L"0,18"}, {L"116,5", L"0.18", L"Diam.", L"116,5"},
      {L"1e309", L"0.18", L"Diam.", L"1e309"}, {L"8.5", L"NaN", L"Feed/fl.", L"NaN"},
      {L"inf", L"-inf", L"Diam.", L"inf"},     {L"12.5mm", L"x", L"Diam.", L"12.5mm"},
      {L"8.5", L"0x12", L"Feed/fl.", L"0x12"}, {L"1 2", L"0.18", L"Diam.", L"1 2"},
      {L"", L"\t", nullptr, nullptr},          {L"-8.5e+001", L"+.5", nullptr, nullptr},
  };
  // For example, "0,18" as feed fails because a comma is no decimal point here, so the record
  // names Feed/fl. with "0,18". With "inf" and "-inf" both fields fail, and the diameter is named
  // because its column comes first.
  for (const auto& c : cases) {
    // The trace labels each failure with its two inputs, converted to UTF-8 for the test output.
    SCOPED_TRACE(platform::text::wide_to_utf8(std::wstring(c.diameter) + L"|" + c.feed));
    const cutting_data_record record =
        parse_cutting_data_line(L"Quillmark CC;Steel;annealed;Any;1001;1.0503;C45;XC45;metric;Sol-DRL;" +
                                std::wstring(c.diameter) + L";8.5;42.5;2;0;110;" + c.feed + L";;");
    // Even an unreadable record must leave no infinity or NaN in its numbers, so "1e309", "NaN"
    // and "inf" never reach a field as such.
    EXPECT_TRUE(std::isfinite(record.diameter) && std::isfinite(record.feed_per_flute));
    if (!c.column) {
      EXPECT_FALSE(record.unreadable);
      continue;
    }
    ASSERT_TRUE(record.unreadable);
    EXPECT_EQ(record.unreadable->column, c.column);
    EXPECT_EQ(record.unreadable->text, c.text);
    // The message combines the record's tool, first designation and condition with the failing
    // column and its text, each text in quotes.
    EXPECT_EQ(unreadable_number_line(record_name(record), *record.unreadable),
              L"Tool \"1001\", Esprit-Mat1 \"1.0503\", Esprit-Condition \"annealed\": " + std::wstring(c.column) +
                  L" \"" + c.text + L"\"");
  }
}

// Seventeen fields are too few, and so is a lone blank. Eighteen fields parse even when every one
// is text.
TEST(CuttingDataLine, ARecordOfFewerThanEighteenFieldsFails) {
  const wchar_t* short_records[] = {L"Quillmark CC;Steel;annealed", L"a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q", L" "};
  for (const wchar_t* line : short_records)
    EXPECT_EQ(error_of([&] { parse_cutting_data_line(line); }), static_cast<platform::HRESULT>(0x800A0009)) << line;
  EXPECT_NO_THROW(parse_cutting_data_line(L"a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r"));
}

// A line is passed over when its very first character is an asterisk or it holds only blanks and
// tabs. A leading blank or tab before the asterisk, or any semicolon, makes it a record.
TEST(CuttingDataLine, OnlyCommentEmptyAndBlankLinesArePassedOver) {
  EXPECT_TRUE(is_skipped_line(L"* Standard;Esprit-Class"));
  EXPECT_TRUE(is_skipped_line(L"*"));
  EXPECT_TRUE(is_skipped_line(L""));
  EXPECT_TRUE(is_skipped_line(L" "));
  EXPECT_TRUE(is_skipped_line(L"    "));
  EXPECT_FALSE(is_skipped_line(L" * Standard"));
  EXPECT_TRUE(is_skipped_line(L"\t"));
  EXPECT_TRUE(is_skipped_line(L" \t\t "));
  EXPECT_FALSE(is_skipped_line(L" ;"));
  EXPECT_FALSE(is_skipped_line(L"\t;"));
  EXPECT_FALSE(is_skipped_line(L"\t* Standard"));
}

// The first designation is padded to 10 but never cut. The second is padded or cut to 20. The
// third is cut to 20 and not padded. The parts are joined by " | ", so "1.0503" plus four blanks
// plus " | " gives five blanks before the bar.
TEST(MaterialName, PaddedCutAndJoined) {
  struct test_case {
    const wchar_t* mat1;
    const wchar_t* mat2;
    const wchar_t* mat3;
    const wchar_t* name;
  };
  const test_case cases[] = {
      {L"1.0503", L"C45", L"XC45", L"1.0503     | C45                  | XC45"},
      {L"", L"", L"", L"           |                      | "},
      {L"1.4301", L"X5CrNi18-10-abcdefghijk", L"Z7CN18-09-abcdefghijkl",
       L"1.4301     | X5CrNi18-10-abcdefgh | Z7CN18-09-abcdefghij"},
      {L"1234567890", L"A", L"B", L"1234567890 | A                    | B"},
      {L"EN-AW-5083-O", L"A", L"B", L"EN-AW-5083-O | A                    | B"},  // longer Mat1: whole, unpadded
  };
  for (const test_case& c : cases) EXPECT_EQ(material_name(c.mat1, c.mat2, c.mat3), c.name) << c.mat1;
}

// Lines come back without their CR LF. A blank line stays as an empty line, a last line without an
// end still counts, an empty file has no lines, and a missing file raises file_not_found.
TEST(CuttingDataFile, ReadAsAnsiLinesWithoutTheirEnds) {
  platform::test_support::temp_folder folder;
  const auto file = folder.path() / "QM-Esprit-KB-Integration.csv";
  // The single byte outside ASCII must come back as the one character expected, showing the file
  // is read as ANSI.
  std::ofstream(file, std::ios::binary) << "* header\r\nStahl \xE4hnlich;x\r\n\r\nlast without end";
  EXPECT_EQ(read_cutting_data_file(file).lines(),
            (std::vector<std::wstring>{L"* header", L"Stahl \u00E4hnlich;x", L"", L"last without end"}));
  std::ofstream(file, std::ios::binary) << "";
  EXPECT_EQ(read_cutting_data_file(file).line_count(), 0u);
  EXPECT_EQ(error_of([&] { read_cutting_data_file(folder.path() / "missing.csv"); }),
            platform::run_time_error_hresult(platform::run_time_error::file_not_found));
}

// CR alone, LF alone and a mix all end lines, and a trailing end adds no empty line. A UTF-8 mark
// at the very start is dropped and makes its two-byte sequence one character. The same bytes later
// in the file stay three ANSI characters.
TEST(CuttingDataFile, AnyLineEndAndAUtf8MarkAreTakenAsAnEditorWroteThem) {
  struct test_case {
    const char* what;
    std::string content;
    std::vector<std::wstring> lines;
  };
  const test_case cases[] = {
      {"CR alone", "* header\rStahl \xE4hnlich;x\r\rlast\r", {L"* header", L"Stahl \u00E4hnlich;x", L"", L"last"}},
      {"LF alone", "* header\nrecord\n", {L"* header", L"record"}},
      {"mixed", "a\r\nb\rc\nd", {L"a", L"b", L"c", L"d"}},
      {"a UTF-8 mark before the heading",
       "\xEF\xBB\xBF* header\r\nStahl \xC3\xA4hnlich;x\r\n",
       {L"* header", L"Stahl \u00E4hnlich;x"}},
      {"the mark alone", "\xEF\xBB\xBF", {}},
      {"the mark's bytes later in an ANSI file", "a\r\n\xEF\xBB\xBF", {L"a", L"\u00EF\u00BB\u00BF"}},
  };
  for (const test_case& c : cases) EXPECT_EQ(cutting_data_text(c.content).lines(), c.lines) << c.what;
}

}  // namespace
}  // namespace addin
