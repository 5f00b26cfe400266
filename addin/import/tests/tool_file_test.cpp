// Reading the tool file: which lines carry tools, how a line splits into fields, number fields that
// do not read as numbers, rows of the wrong length, a file that cannot be read on, and the files
// the real export program writes.
#include "addin/import/tool_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "addin/import/tests/import_test_support.h"
#include "addin/import/tool_columns.h"

namespace addin {
namespace {

namespace fs = std::filesystem;
using testing::ansi_lines;
using testing::tool_row;

TEST(ToolFileLines, OnlyLinesThatCarryAToolAreRows) {
  const std::pair<const wchar_t*, bool> lines[] = {
      {L"", true},
      {L"    ", true},
      {L"*------- Quillmark-ESPRIT-Interface File -------", true},
      {L"   * Tool Style;Operation", true},
      {L"FileVersion: 2.0", true},
      {L"  FileVersion:2.1", true},
      {L"fileversion: 2.0", false},  // the version line is compared as written
      {L"File Version: 2.0", false},
      {L"\t", true},
      {L" \t\t ", true},
      {L"\t*", false},  // a tab before "*" is not a blank
      {L"1;155;Drill #1001;", false},
  };
  for (const auto& [line, skipped] : lines) EXPECT_EQ(tool_file::is_skipped_line(line), skipped) << line;
}

// Every column that holds a number, and only such a column, names a row whose field there does not
// read as a whole number; an empty or blank field is taken as always.
TEST(ToolFileLines, ANumberFieldThatDoesNotReadWholeIsNamed) {
  const struct {
    std::size_t column;
    const wchar_t* text;
    const wchar_t* named;  // nullptr: the row is taken
  } cases[] = {
      {92, L"116,5", L"ToolShiftZ"},
      {21, L"0,18", L"ToolDiameter"},
      {23, L"1e309", L"ToolLength"},
      {28, L"NaN", L"ToolAngle"},
      {26, L"inf", L"CornerRadius"},
      {26, L"-Infinity", L"CornerRadius"},
      {0, L"1x", L"Tool Style"},
      {1, L"155.0.0", L"Operation"},
      {102, L"yes", L"UserModelFlag"},
      {125, L"#", L"ThreadAngle"},
      {84, L"2H", L"LatheToolOrientation"},
      {21, L"", nullptr},
      {21, L" \t ", nullptr},
      {21, L" 8.5 ", nullptr},
      {21, L"1.23457e+006", nullptr},
      {90, L"-1e-005", nullptr},
      {2, L"0,18 #1001", nullptr},
      {15, L"2H", nullptr},
      {41, L"Z+", nullptr},
      {20, L"Drill 8,5", nullptr},
      {101, L"DMU 50", nullptr},
      {59, L"x", nullptr},
      {75, L"x", nullptr},
      {104, L"x", nullptr},
      {10, L"1,5", nullptr},
      // The text after "/T" in a user id, where the database has no T-Number column.
      {3, L"5a", nullptr},
      {3, L"12b", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + " " + platform::text::wide_to_utf8(c.text));
    const auto unreadable = tool_file::first_unreadable_number(tool_row::drill().set(c.column, c.text).fields());
    if (!c.named) {
      EXPECT_FALSE(unreadable);
      continue;
    }
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(unreadable->column, c.named);
    EXPECT_EQ(unreadable->text, c.text);
  }
  // The first of two is named.
  EXPECT_EQ(tool_file::first_unreadable_number(tool_row::drill().set(23, L"a").set(21, L"b").fields())->column,
            L"ToolDiameter");
}

TEST(ToolFileLines, SplitAtEverySemicolonWithNothingTrimmed) {
  using fields = std::vector<std::wstring>;
  EXPECT_EQ(tool_file::split_line(L"a; b ;\"c\";"), (fields{L"a", L" b ", L"\"c\"", L""}));
  EXPECT_EQ(tool_file::split_line(L""), fields{L""});
  EXPECT_EQ(tool_file::split_line(L";;"), (fields{L"", L"", L""}));
}

std::vector<std::wstring> tool_ids(std::istream& in) {
  tool_file::reader rows(in);
  std::vector<std::wstring> ids;
  while (const auto row = rows.next_row()) {
    EXPECT_EQ(row->size(), tool_file::column_count);
    ids.push_back((*row)[tool_file::column::tool_id]);
  }
  return ids;
}

TEST(ToolFileReader, ReadsRowsOf127FieldsWhateverFollowsThem) {
  std::wstring long_row = tool_row::drill().set(2, L"Long #3").line();
  for (int extra = 127; extra < 200; ++extra) long_row += L"x;";
  const std::wstring without_final_semicolon =
      tool_row::turning_tool().line().substr(0, tool_row::turning_tool().line().size() - 1);
  std::istringstream in(ansi_lines({L"FileVersion: 2.0", tool_row::drill().line(), L"", L"   ", L"\t",
                                    without_final_semicolon, L" \t ", long_row}) +
                        "1;155;Only LF #4;" + std::string(124, ';') + "\n");
  EXPECT_EQ(tool_ids(in),
            (std::vector<std::wstring>{L"Drill D8.5 carbide #1001", L"Turning tool PCLNR 2020 CNMG 120408 #2001",
                                       L"Long #3", L"Only LF #4"}));
}

// A file an editor saved with other line ends reads like the export program's own.
TEST(ToolFileReader, LinesEndAtCrLfLfOrCrAlone) {
  const std::string title = "*------- Quillmark-ESPRIT-Interface File -------";
  const std::string first = "1;155;First #1;" + std::string(124, ';');
  const std::string second = "1;155;Second #2;" + std::string(124, ';');
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"CR LF", title + "\r\nFileVersion: 2.0\r\n" + first + "\r\n" + second + "\r\n"},
      {"CR alone", title + "\rFileVersion: 2.0\r" + first + "\r\r  \r" + second + "\r"},
      {"CR alone, no end after the last row", title + "\rFileVersion: 2.0\r" + first + "\r" + second},
      {"mixed", title + "\nFileVersion: 2.0\r" + first + "\r\n\n\r" + second + "\n"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    EXPECT_EQ(tool_ids(in), (std::vector<std::wstring>{L"First #1", L"Second #2"})) << c.what;
  }
  // A row cut off before a CR is short, as one cut off before CR LF.
  std::istringstream cut("1;155;Cut off #9\r" + first + "\r");
  tool_file::reader rows(cut);
  EXPECT_THROW(rows.next_row(), tool_file::short_row);
}

TEST(ToolFileReader, DecodesTheAnsiCodePage) {
  std::istringstream in(std::string("1;155;Bohrer \xD8"
                                    "8 Gr\xFC\xDF"
                                    "e #7;") +
                        std::string(124, ';') + "\r\n");
  tool_file::reader rows(in);
  EXPECT_EQ((*rows.next_row())[tool_file::column::tool_id], L"Bohrer \u00D88 Gr\u00FC\u00DFe #7");
}

TEST(ToolFileReader, AShortRowStopsTheReadingAfterTheRowsBeforeIt) {
  const std::wstring full = tool_row::drill().set(125, L"7").line();  // ends in "7;0;"
  const struct {
    std::wstring line;
    std::size_t values;
  } cases[] = {
      {full.substr(0, full.size() - 2), 126},  // the last value lost, the ";" before it not
      {full.substr(0, full.size() - 3), 126},  // ... and that ";" as well
      {L"fileversion: 2.0", 1},
      {L"1;155;Cut off #9", 3},  // a file that ends in the middle of a row
  };
  for (const auto& c : cases) {
    std::istringstream in(ansi_lines({full, c.line, full}));
    tool_file::reader rows(in);
    ASSERT_TRUE(rows.next_row());
    try {
      rows.next_row();
      ADD_FAILURE() << "no short row for " << platform::text::wide_to_utf8(c.line);
    } catch (const tool_file::short_row& e) {
      EXPECT_EQ(e.values, c.values);
    }
  }
}

// A file whose reading fails after its first `readable` bytes, as a disk or a network share can.
class failing_buffer : public std::streambuf {
 public:
  failing_buffer(std::string bytes, std::size_t readable) : bytes_(std::move(bytes)) {
    setg(bytes_.data(), bytes_.data(), bytes_.data() + readable);
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string bytes_;
};

TEST(ToolFileReader, AFileThatCannotBeReadOnFailsWithAnError) {
  const std::string first = ansi_lines({tool_row::drill().line()});
  failing_buffer buffer(first + first, first.size() + 10);
  std::istream in(&buffer);
  tool_file::reader rows(in);
  EXPECT_TRUE(rows.next_row());
  try {
    rows.next_row();
    ADD_FAILURE() << "the failure was not reported";
  } catch (const platform::_com_error& e) {
    EXPECT_EQ(e.Error(), static_cast<platform::HRESULT>(0x800A0039));
    EXPECT_EQ(e.Description(), L"Device I/O error");
  }
}

TEST(ToolFileReader, OpeningSaysWhatIsWrongWithThePath) {
  platform::test_support::temp_folder folder;
  EXPECT_EQ(testing::error_of([&] { tool_file::open_file file(folder / "missing.csv"); }),
            static_cast<platform::HRESULT>(0x800A0035));
  EXPECT_EQ(testing::error_of([&] { tool_file::open_file file(folder.path()); }),
            static_cast<platform::HRESULT>(0x800A004B));
}

TEST(ToolFileReader, ReadsTheFilesTheExportProgramWrites) {
  platform::test_support::temp_folder folder;
  const struct {
    int machine;
    std::vector<std::wstring> tool_ids;
  } machines[] = {
      {1,
       {L"Drill D8.5 carbide #1001", L"End mill D12 Z4 #1002", L"Thread mill M10x1.5 #1003", L"End mill D6 Z3 #1004"}},
      {2,
       {L"Turning tool PCLNR 2020 CNMG 120408 #2001", L"Grooving tool 3 mm #2002", L"Boring bar S16R SCLCR 09 #2003",
        L"Threading tool outside 16ER #2004", L"Threading tool inside 11IR #2005"}},
  };
  for (const auto& m : machines) {
    const fs::path exported = testing::export_demo_machine(folder / std::to_string(m.machine), m.machine);
    tool_file::open_file file(exported / tool_file::file_name);
    std::vector<std::wstring> ids;
    while (const auto row = file.rows().next_row()) {
      ids.push_back((*row)[tool_file::column::tool_id]);
      const auto unreadable = tool_file::first_unreadable_number(*row);
      EXPECT_FALSE(unreadable) << platform::text::wide_to_utf8(unreadable->column + L" " + unreadable->text);
      EXPECT_EQ((*row)[tool_file::column::machine_name], m.machine == 1 ? L"DMU 50" : L"Index G200");
    }
    EXPECT_EQ(ids, m.tool_ids);
  }
}

}  // namespace
}  // namespace addin
