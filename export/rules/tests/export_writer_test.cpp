// The tool file and the cutting-data file: header lines, rows, cutting-data records prepared
// afresh, values that would split a row, failures that must leave no half row, failing streams,
// and a complete round of two tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <streambuf>

#include "export/rules/exceptions.h"
#include "export/rules/export_file.h"
#include "export/rules/export_writer.h"
#include "export/rules/tests/rule_test_support.h"
#include "platform/file/path_text.h"
#include "platform/testing/forked_child.h"
#include "platform/testing/temp_folder.h"

namespace qmesprit {
namespace {

using namespace rules;
using testing::rule_test;

// Accepts `capacity` characters, then fails every write.
class full_buffer : public std::streambuf {
 public:
  // No put area is ever set, so every character reaches overflow, and capacity_ counts them
  // exactly.
  explicit full_buffer(std::size_t capacity) : capacity_(capacity) {}
  std::string written;

 protected:
  // An eof argument is a request to flush, answered with success. Once capacity_ characters are
  // stored, eof is returned so the stream sees the write fail.
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (written.size() >= capacity_) return traits_type::eof();
    written.push_back(traits_type::to_char_type(c));
    return c;
  }

 private:
  std::size_t capacity_;
};

// Reads in binary mode so the "\r\n" line ends reach the comparisons unchanged.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ExportWriterTest : public rule_test {
 protected:
  // Three placeholder columns of the tool file and two of the cutting-data file.
  void build_small(bool omit_comments = false) {
    build(
        [](export_definitions& d) {
          table_builder tool_file(d, d.tool_file_fields);
          tool_file.field("Tool Style", tooltype);
          tool_file.field("Operation", style);
          tool_file.field("ToolID", text(col("Tool Description")) + " #" + col("ToolNr"));
          table_builder kb(d, d.kb_integration_fields);
          kb.field("Standard", "Quillmark CC");
          kb.field("Feed/fl.", col("cd_fz"));
        },
        export_run_settings{1, omit_comments, 1});
  }

  // Writes to a fresh stream, so the returned text also holds the header lines, since this is the
  // table's first row.
  std::string tool_row(const memory_record& tool) {
    definitions().set_tool_type_text(L"3");
    definitions().prepare_tool_tables(tool);
    std::ostringstream out;
    write_export_row(definitions(), definitions().tool_file_fields, out);
    return out.str();
  }
};

// The banner, the version and the "* " column line come only before the first row. Each row ends
// with ";" and "\r\n", and a null description turns into empty text, giving " #7".
TEST_F(ExportWriterTest, HeaderLinesComeOnceBeforeTheFirstRow) {
  build_small();
  std::ostringstream out;
  definitions().set_tool_type(3);
  definitions().prepare_tool_tables(memory_record{{L"Tool Description", L"Drill 8"}, {L"ToolNr", 1234}});
  write_export_row(definitions(), definitions().tool_file_fields, out);
  definitions().set_tool_type(16);
  definitions().prepare_tool_tables(memory_record{{L"Tool Description", variant::null()}, {L"ToolNr", 7}});
  write_export_row(definitions(), definitions().tool_file_fields, out);
  EXPECT_EQ(out.str(),
            "*------- Quillmark-ESPRIT-Interface File -------\r\n"
            "FileVersion: 2.0\r\n"
            "* Tool Style;Operation;ToolID\r\n"
            "3;159;Drill 8 #1234;\r\n"
            "16;137; #7;\r\n");
}

// With omit_comments, both the banner and the "* " column line are dropped, so the cutting-data
// record has no header line at all.
TEST_F(ExportWriterTest, OmitCommentsKeepsOnlyTheVersionLine) {
  build_small(true);
  EXPECT_EQ(tool_row(memory_record{{L"Tool Description", L"A #7"}, {L"ToolNr", 12}}),
            "FileVersion: 2.0\r\n3;159;A #7 #12;\r\n");
  std::ostringstream kb;
  write_kb_record(definitions(), memory_record{{L"cd_fz", 0.05}}, kb);
  EXPECT_EQ(kb.str(), "Quillmark CC;0.05;\r\n");
}

// Each cutting-data record prepares the table afresh. First was ready after the first record, yet
// the second record, which lacks Once, throws instead of reusing it.
TEST_F(ExportWriterTest, EachCuttingDataRecordStartsAfresh) {
  build([](export_definitions& d) {
    table_builder kb(d, d.kb_integration_fields);
    kb.field("First", when(has("Once")), col("Once"));
    kb.field("Feed", col("fz"));
  });
  definitions().set_tool_type(3);
  std::ostringstream out;
  write_kb_record(definitions(), memory_record{{L"Once", 1}, {L"fz", 0.2}}, out);
  EXPECT_THROW(write_kb_record(definitions(), memory_record{{L"fz", 0.3}}, out), result_not_ready);
  // The failed record adds nothing to the stream, and the header appears once, before the first
  // record.
  EXPECT_EQ(out.str(), "* First;Feed\r\n1;0.2;\r\n");
  EXPECT_EQ(definitions().kb_integration_fields.tool_type(), 3);
}

// The separator ";" and each of "\r" and "\n" become one space, so "a;b\r\nc" is written as "a b
// c".
TEST_F(ExportWriterTest, ValuesThatWouldSplitARowBecomeBlanks) {
  build_small();
  const std::string text = tool_row(memory_record{{L"Tool Description", L"a;b\r\nc"}, {L"ToolNr", 1}});
  EXPECT_EQ(text.substr(text.rfind("* ")), "* Tool Style;Operation;ToolID\r\n3;159;a b  c #1;\r\n");
}

// A character missing from the file's code page is written as one "?" per occurrence. The warning
// lists each such character once: Ω appears twice but is named once.
TEST_F(ExportWriterTest, CharactersTheCodePageLacksAreQuestionMarksAndNamedInAWarning) {
  build_small(true);
  struct test_case {
    std::wstring description;
    std::string row;
    std::vector<std::wstring> warnings;
  };
  const test_case cases[] = {
      {L"Gr\u00F6\u00DFe \u00D8 12 \u20AC",
       "3;159;Gr\xF6\xDF"
       "e \xD8 12 \x80 #5;\r\n",
       {}},
      {L"\u03A9-Fr\u00E4ser \u03A9 \u0141",
       "3;159;?-Fr\xE4ser ? ? #5;\r\n",
       {L"The value \"\u03A9-Fr\u00E4ser \u03A9 \u0141 #5\" of ToolID has characters that the export file cannot hold "
        L"(\u03A9\u0141); they are written as \"?\"."}},
  };
  for (const test_case& c : cases) {
    // The count is taken before the row so that only this row's warnings are compared.
    const std::size_t before = logs_.warnings().size();
    const std::string text = tool_row(memory_record{{L"Tool Description", c.description}, {L"ToolNr", 5}});
    // Compares only the tail; the min keeps substr in range when text is shorter than the expected
    // row.
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), c.row.size())), c.row) << text;
    EXPECT_EQ(std::vector<std::wstring>(logs_.warnings().begin() + static_cast<std::ptrdiff_t>(before),
                                        logs_.warnings().end()),
              c.warnings);
  }
  // The same warning also reaches the app log, in UTF-8 and prefixed "tool warning: ".
  ASSERT_FALSE(logs_.app_lines().empty());
  EXPECT_EQ(logs_.app_lines().back().rfind("tool warning: The value \"\xCE\xA9-Fr\xC3\xA4ser", 0), 0u)
      << logs_.app_lines().back();
}

// The whole row is computed before anything is written. The unready Late leaves the stream empty
// and the header unmarked, so a later row would still write it.
TEST_F(ExportWriterTest, AFailingValueLeavesNothingInTheStream) {
  build([](export_definitions& d) {
    table_builder b(d, d.tool_file_fields);
    b.field("Fine", 1);
    b.field("Late", when(has("Never")), 2);
    b.field("Bytes", col("Drawing"));
  });
  definitions().set_tool_type(3);
  std::ostringstream out;
  definitions().prepare_tool_tables(memory_record{{L"Drawing", variant(std::vector<std::uint8_t>{1})}});
  EXPECT_THROW(write_export_row(definitions(), definitions().tool_file_fields, out), result_not_ready);
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(definitions().tool_file_fields.header_written());

  build([](export_definitions& d) {
    table_builder b(d, d.tool_file_fields);
    b.field("Fine", 1);
    b.field("Bytes", col("Drawing"));
  });
  definitions().set_tool_type(3);
  definitions().prepare_tool_tables(memory_record{{L"Drawing", variant(std::vector<std::uint8_t>{1})}});
  // Without Late, the byte-vector value fails to convert and the COM error propagates. It is
  // logged as "Error calculating field Bytes" and still leaves no partial output.
  EXPECT_THROW(write_export_row(definitions(), definitions().tool_file_fields, out), platform::_com_error);
  EXPECT_EQ(out.str(), "");
  ASSERT_FALSE(logs_.app_lines().empty());
  EXPECT_EQ(logs_.app_lines().back().rfind("Error calculating field Bytes: COM Error [80020005]", 0), 0u)
      << logs_.app_lines().back();
}

TEST_F(ExportWriterTest, StreamFailuresAreReported) {
  build_small();
  definitions().set_tool_type(3);
  definitions().prepare_tool_tables(memory_record{{L"Tool Description", L"Drill"}, {L"ToolNr", 1}});

  std::ostringstream broken;
  // A stream already in a bad state must be refused rather than silently written to.
  broken.setstate(std::ios::badbit);
  EXPECT_THROW(write_export_row(definitions(), definitions().tool_file_fields, broken), export_file_error);

  // Twenty characters run out within the banner line, so the header itself fails and
  // header_written stays false.
  full_buffer buffer(20);
  std::ostream full(&buffer);
  EXPECT_THROW(write_export_row(definitions(), definitions().tool_file_fields, full), export_file_error);
  EXPECT_FALSE(definitions().tool_file_fields.header_written());

  platform::test_support::temp_folder folder;
  // Opening a file in a folder that does not exist fails at construction.
  EXPECT_THROW(export_file(folder.path() / "missing" / "QM-Esprit-Export.csv"), export_file_error);
  // A file that cannot be put in place: its name is taken by a folder.
  std::filesystem::create_directories(folder.path() / "QM-Esprit-Export.csv" / "x");
  export_file other(folder.path() / "QM-Esprit-KB-Integration.csv");
  export_file blocked(folder.path() / "QM-Esprit-Export.csv");
  // Committing the pair fails because the tool file's final name is taken by a non-empty folder.
  EXPECT_THROW(commit_together(other, blocked), export_file_error);
}

// A disk that fills up fails the row, naming the file and why, and the file is not complete: it
// never takes the old one's place, nor does the other file of the pair, and nothing of either is
// left behind.
TEST_F(ExportWriterTest, AFileThatFillsUpLeavesTheOldOne) {
  build_small();
  definitions().set_tool_type(3);
  definitions().prepare_tool_tables(memory_record{{L"Tool Description", L"Drill"}, {L"ToolNr", 1}});
  platform::test_support::temp_folder folder;
  const auto path = folder.path() / "QM-Esprit-Export.csv";
  // The old file that a failed export must leave untouched.
  std::ofstream(path) << "old content";
  // The lambda's return value is the outcome checked below: 1 means the write did not fail, 2
  // means the message was wrong, 3 means the commit succeeded, and 0 means both steps failed as
  // expected.
  const int outcome = platform::test_support::run_with_file_size_limit(20, [&] {
    export_file other(folder.path() / "QM-Esprit-KB-Integration.csv");
    export_file file(path);
    try {
      write_export_row(definitions(), definitions().tool_file_fields, file.stream());
      return 1;
    } catch (const export_file_error& failure) {
      if (failure.wwhat() != L"Cannot write to the export file " + platform::file::path_to_text(path) +
                                 L": The file size exceeds the limit allowed and cannot be saved.")
        return 2;
    }
    try {
      commit_together(other, file);
      return 3;
    } catch (const export_file_error&) {
      return 0;
    }
  });
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(read_file(path), "old content");
  // Only the old file remains in the folder, so neither file of the pair left anything behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Two tools in a real pair of files: the tool file's rows and the cutting-data file's rows of each.
TEST_F(ExportWriterTest, ACompleteRoundThroughBothFiles) {
  build_small();
  platform::test_support::temp_folder folder;
  const auto tool_path = folder.path() / "QM-Esprit-Export.csv";
  const auto kb_path = folder.path() / "QM-Esprit-KB-Integration.csv";
  {
    std::ofstream(tool_path) << "old content";
    export_file tool_file(tool_path);
    export_file kb_file(kb_path);
    struct tool {
      int number;
      const wchar_t* type_text;
      const wchar_t* description;
      std::vector<double> feeds;
    };
    // Type text "2" gives tool style 2 and operation 156; "14" gives 1 and 155, as the rows below
    // show.
    for (const tool& t : {tool{1001, L"2", L"Drill D8.5", {0.05, 0.1}}, tool{2001, L"14", L"Turning tool", {0.25}}}) {
      definitions().set_tool_type_text(t.type_text);
      definitions().prepare_tool_tables(memory_record{{L"ToolNr", t.number}, {L"Tool Description", t.description}});
      write_export_row(definitions(), definitions().tool_file_fields, tool_file.stream());
      for (double feed : t.feeds) write_kb_record(definitions(), memory_record{{L"cd_fz", feed}}, kb_file.stream());
    }
    // Rows go elsewhere until the commit, so the old file is unchanged and the cutting-data file
    // does not yet exist.
    EXPECT_EQ(read_file(tool_path), "old content");  // until the files are committed
    EXPECT_FALSE(std::filesystem::exists(kb_path));
    commit_together(kb_file, tool_file);
  }
  EXPECT_EQ(read_file(tool_path),
            "*------- Quillmark-ESPRIT-Interface File -------\r\n"
            "FileVersion: 2.0\r\n"
            "* Tool Style;Operation;ToolID\r\n"
            "2;156;Drill D8.5 #1001;\r\n"
            "1;155;Turning tool #2001;\r\n");
  // The cutting-data header is written once for the whole file, not once per tool, and each feed
  // gives its own record.
  EXPECT_EQ(read_file(kb_path),
            "* Standard;Feed/fl.\r\n"
            "Quillmark CC;0.05;\r\n"
            "Quillmark CC;0.1;\r\n"
            "Quillmark CC;0.25;\r\n");
}

}  // namespace
}  // namespace qmesprit
