// The line formats the program reads: key-value lines, the configuration file, the language file,
// the header and tool lines of a tool-list file, text files with their line endings, and the file
// dialog's test of a chosen name.
#include <gtest/gtest.h>

#include <fstream>

#include "makelist/core/configuration.h"
#include "makelist/core/language_lines.h"
#include "makelist/core/language_table.h"
#include "makelist/core/line_value.h"
#include "makelist/core/text_file.h"
#include "makelist/reader/tool_list_file.h"
#include "makelist/window/file_choice.h"
#include "platform/file/path_text.h"
#include "platform/process/tests/test_support.h"
#include "platform/system/run_time_errors.h"
#include "platform/window/message_box.h"

namespace makelist::testing {
namespace {

namespace fs = std::filesystem;
using platform::process::test_support::temp_folder;

TEST(LineValue, KeyQuotedAndRawParts) {
  struct test_case {
    std::wstring line, key, quoted, raw;
  };
  const test_case cases[] = {
      {L"FileVersion:\"2.0\"", L"FileVersion", L"2.0", L"\"2.0\""},
      {L"QuietMode = TRUE ", L"QuietMode ", L"", L" TRUE "},
      // "=" anywhere wins over an earlier ":".
      {L"QuillmarkSystemdb:C:\\a=b", L"QuillmarkSystemdb:C:\\a", L"", L"b"},
      {L"Key:\"unclosed", L"Key", L"", L"\"unclosed"},
      {L"Key:\"\"", L"Key", L"", L"\"\""},
      {L"Key: \"blank first\"", L"Key", L"", L" \"blank first\""},
      {L"Key:\"a\" and \"b\"", L"Key", L"a", L"\"a\" and \"b\""},
      {L"no separator", L"", L"", L""},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(GetLineValue(c.line, line_part::key), c.key);
    EXPECT_EQ(GetLineValue(c.line, line_part::quoted), c.quoted);
    EXPECT_EQ(GetLineValue(c.line, line_part::raw), c.raw);
  }
}

TEST(Configuration, KeysAnywhereInLinesThatAreNoComments) {
  struct test_case {
    std::vector<std::wstring> lines;
    configuration expected;
  };
  const std::wstring app = L"/srv/quillmark/";
  const test_case cases[] = {
      {{}, {.workgroup_file = app + L"system.mdw"}},
      {{L"QuietMode =  true  "}, {.workgroup_file = app + L"system.mdw", .quiet_mode = L"TRUE"}},
      // Only the key as written counts, and comments hold none.
      {{L"quietmode=TRUE", L"# QuietMode=TRUE", L"*QuillmarkUserName=guest"}, {.workgroup_file = app + L"system.mdw"}},
      {{L"QuillmarkSystemdb=/srv/wg/system.mdw"}, {.workgroup_file = L"/srv/wg/system.mdw"}},
      {{L"QuillmarkSystemdb:/srv/wg/system.mdw"}, {.workgroup_file = L"/srv/wg/system.mdw"}},
      {{L"QuillmarkSystemdb=\"/srv/my wg/system.mdw\""}, {.workgroup_file = L"/srv/my wg/system.mdw"}},
      // A key without a separator empties its value; a later line overwrites an earlier one.
      {{L"QuillmarkUserName=guest", L"QuillmarkUserName", L"QuillmarkUserPass=one", L"QuillmarkUserPass = two"},
       {.workgroup_file = app + L"system.mdw", .user = L"", .password = L"two"}},
      {{L"T-Prefix=T-", L"QuietMode=Overwrite"},
       {.workgroup_file = app + L"system.mdw", .tool_prefix = L"T-", .quiet_mode = L"OVERWRITE"}},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.lines.empty() ? L"" : c.lines.front());
    const configuration read = parse_configuration(c.lines, app);
    EXPECT_EQ(read.workgroup_file, c.expected.workgroup_file);
    EXPECT_EQ(read.user, c.expected.user);
    EXPECT_EQ(read.password, c.expected.password);
    EXPECT_EQ(read.tool_prefix, c.expected.tool_prefix);
    EXPECT_EQ(read.quiet_mode, c.expected.quiet_mode);
  }
}

TEST(LanguageTable, TextsByLineAndByLowerCaseKey) {
  platform::window::recording_sink boxes;
  platform::window::scoped_message_sink sink(boxes);
  language_table table;
  std::vector<std::wstring> lines{L"first", L"listname|List name:", L"Line\\nbreak", L"LISTNAME|upper", L"desc|A\\nB"};
  lines.resize(35, L"filler");
  lines[30] = L"user|beyond line 30";
  table.assign(lines);

  EXPECT_EQ(table.line(1), L"first");
  EXPECT_EQ(table.line(3), L"Line\rbreak");
  EXPECT_EQ(table.line(31), L"");
  EXPECT_EQ(GetText(table, L"listname"), L"List name:");
  EXPECT_EQ(GetText(table, L"ListName"), L"List name:");  // the key is looked up in lower case
  EXPECT_EQ(GetText(table, L"desc"), L"A\rB");
  EXPECT_TRUE(boxes.requests().empty());
  EXPECT_EQ(GetText(table, L"user"), L"");
  ASSERT_EQ(boxes.requests().size(), 1u);
  EXPECT_EQ(boxes.requests()[0].text, L"Error retrieving string user.");
  EXPECT_EQ(boxes.requests()[0].caption, L"QMMakeList");
}

// Every text the program uses is in both shipped language files, no key hides a numbered line,
// each named line says in English what its name says, and every language names its values.
TEST(LanguageTable, ShippedFilesHoldEveryText) {
  const struct {
    int line;
    const wchar_t* english;  // how the line begins in the English file
  } numbered[] = {
      {line_wrong_version_before, L"Wrong file version"},
      {line_wrong_version_after, L"\". A tool-list file of version"},
      {line_following_tool, L"The following tool"},
      {line_tool_already_in_list, L"is already in this tool list"},
      {line_tool_not_found, L"was not found in the Quillmark database"},
      {line_list_name_not_a_number, L"A new tool list needs a whole number"},
      {line_no_exchange_folder, L"No exchange folder is set"},
      {line_no_machine, L"(no machine)"},
      {line_one_file_only, L"QMMakeList takes the path of one tool-list file only"},
      {line_nothing_imported, L"Nothing was imported"},
      {line_following_tools, L"The following tools"},
      {line_tools_already_in_list, L"are already in this tool list"},
      {line_tools_not_found, L"were not found in the Quillmark database"},
      {line_file_not_opened, L"The tool-list file cannot be opened"},
      {line_file_incomplete, L"The tool-list file ends before its"},
      {line_list_too_long, L"A tool list holds at most %1 tools"},
      {line_value_out_of_range, L"Line %1, field %2 (%3): \"%4\" is no number from %5 to %6."},
      {line_value_no_number, L"Line %1, field %2 (%3): \"%4\" is no number."},
  };
  const wchar_t* keys[] = {L"listname",   L"machtype",       L"desc",      L"user", L"ncp",   L"mat",
                           L"listlocked", L"toollistexists", L"overwrite", L"add",  L"cancel"};
  for (const char* language : {"Eng", "Ger"}) {
    SCOPED_TRACE(language);
    platform::window::recording_sink boxes;
    platform::window::scoped_message_sink sink(boxes);
    const fs::path folder = fs::path(QM_SOURCE_DIR) / "data/resources";
    temp_folder program;
    fs::copy_file(folder / (std::string("QM-MakeList.") + language + ".res"), program / "QM-MakeList.res");
    const language_table table = LoadLanguageFile(program.path(), L"QM-MakeList ");
    // The file's own lines, not the English texts that stand in for missing ones.
    const std::vector<std::wstring> own = read_ansi_lines(program / "QM-MakeList.res");
    ASSERT_GE(own.size(), static_cast<std::size_t>(language_table::size));
    for (const auto& named : numbered) {
      EXPECT_FALSE(own[static_cast<std::size_t>(named.line - 1)].empty()) << named.line;
      EXPECT_EQ(table.line(named.line).find(L'|'), std::wstring::npos) << named.line;
      if (std::string_view(language) == "Eng") {
        EXPECT_TRUE(table.line(named.line).starts_with(named.english)) << named.line;
      }
      // Every language puts in each value that the English text names.
      const std::wstring_view english = named.english;
      for (std::size_t at = english.find(L'%'); at != std::wstring_view::npos; at = english.find(L'%', at + 1))
        EXPECT_NE(table.line(named.line).find(english.substr(at, 2)), std::wstring::npos) << named.line;
    }
    for (const wchar_t* key : keys) EXPECT_FALSE(GetText(table, key).empty()) << key;
    EXPECT_TRUE(boxes.requests().empty());
    // The English file words the added lines as the program does where a file lacks them.
    if (std::string_view(language) == "Eng") {
      for (const added_line& added : added_lines) EXPECT_EQ(table.line(added.number), added.english);
    }
  }
  // The German file is in the ANSI code page.
  temp_folder program;
  fs::copy_file(fs::path(QM_SOURCE_DIR) / "data/resources/QM-MakeList.Ger.res", program / "QM-MakeList.res");
  EXPECT_EQ(GetText(LoadLanguageFile(program.path(), L""), L"add"), L"&Hinzuf\u00FCgen");
}

// An installation keeps its own language file of the 26 lines the program has always used: every
// line the program added beyond them reads in English where that file has no such line or an
// empty one, and in the file's own words where it has them. A line of the 26 has no such text.
TEST(LanguageTable, LinesBeyondAnInstallationsOwnReadInEnglishWhereTheFileHasNone) {
  const int added[] = {line_file_incomplete, line_list_too_long, line_value_out_of_range, line_value_no_number};
  std::vector<std::wstring> own(26, L"own");
  own[line_file_not_opened - 1] = L"";
  language_table table;
  table.assign(own);
  EXPECT_EQ(table.line(line_file_not_opened), L"");
  for (const int number : added)
    EXPECT_TRUE(table.line(number).ends_with(L"Nothing was imported; the file stays.")) << number;

  // The file's own words where it has them; an empty line counts as none.
  own.resize(30, L"");
  own[line_list_too_long - 1] = L"H\u00F6chstens %1 Werkzeuge.";
  table.assign(own);
  EXPECT_EQ(table.line(line_list_too_long), L"H\u00F6chstens %1 Werkzeuge.");
  EXPECT_TRUE(table.line(line_value_no_number).ends_with(L"Nothing was imported; the file stays."));
}

TEST(LanguageTable, ValuesTakeTheirPlacesInTheText) {
  struct test_case {
    std::wstring text;
    std::wstring filled;
  };
  const test_case cases[] = {
      {L"Zeile %1, Feld %2", L"Zeile 16, Feld %1"},  // a value that holds a place stays as it is
      {L"%2 before %1", L"%1 before 16"},
      {L"%3 has no value, 100% stays, %", L"%3 has no value, 100% stays, %"},
  };
  for (const test_case& c : cases) EXPECT_EQ(with_values(c.text, {L"16", L"%1"}), c.filled) << c.text;
}

TEST(LanguageTable, AMissingFileIsReportedAndGivesNoTexts) {
  platform::window::recording_sink boxes;
  platform::window::scoped_message_sink sink(boxes);
  temp_folder program;
  const language_table table = LoadLanguageFile(program.path(), L"QM-MakeList ");
  ASSERT_EQ(boxes.requests().size(), 1u);
  EXPECT_EQ(boxes.requests()[0].text, L"No Languagefile found in\r" + platform::file::path_to_text(program.path()));
  EXPECT_EQ(boxes.requests()[0].caption, L"QM-MakeList ");
  EXPECT_EQ(table.line(3), L"");
}

TEST(TextFile, LinesEndWithCrLfLfOrCrAndAreAnsi) {
  temp_folder folder;
  const fs::path file = folder / "lines.txt";
  std::ofstream(file, std::ios::binary) << "one\r\ntwo\nthree\rfour\r\n\r\nGr\xF6\xDF"
                                           "e";
  EXPECT_EQ(read_ansi_lines(file),
            (std::vector<std::wstring>{L"one", L"two", L"three", L"four", L"", L"Gr\u00F6\u00DFe"}));
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "";
  EXPECT_TRUE(read_ansi_lines(file).empty());

  auto number_of = [](const fs::path& path) {
    try {
      read_ansi_lines(path);
    } catch (const platform::run_time_exception& error) {
      return error.number();
    }
    return 0;
  };
  EXPECT_EQ(number_of(folder / "missing.tls"), 53);
  EXPECT_EQ(number_of(folder.path()), 75);
}

TEST(ToolListFile, HeaderLinesByUpperCasedKey) {
  struct test_case {
    std::wstring line;
    header_line kind;
    std::wstring ident;
  };
  const test_case cases[] = {
      {L"ToolListsIdent:\"4711\"", header_line::value, L"4711"},
      {L"toollistsident:\"4711\"", header_line::value, L"4711"},
      {L"ToolListsIdent :\"4711\"", header_line::ignored, L"old"},  // a blank before the separator
      {L"ToolListsIdent:4711", header_line::value, L""},            // unquoted reads as empty
      {L"ToolListsIdent:\"a=b\"", header_line::ignored, L"old"},    // "=" becomes the separator
      {L"ToolListsIdent=\"a=b\"", header_line::value, L"a=b"},
      {L"ToolListVersion:", header_line::ignored, L"old"},
      {L"Tools:", header_line::tools, L"old"},
      {L"tools=", header_line::tools, L"old"},
      {L"Tools", header_line::ignored, L"old"},  // no separator, no key
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.line);
    list_header header{.list_ident = L"old"};
    EXPECT_EQ(read_header_line(c.line, header), c.kind);
    EXPECT_EQ(header.list_ident, c.ident);
  }
  list_header header{.quiet_mode = L"FALSE"};
  read_header_line(L"QuietMode:\"true\"", header);
  EXPECT_EQ(header.quiet_mode, L"true");  // taken as written
}

TEST(ToolListFile, FieldsOfToolLines) {
  EXPECT_EQ(GetField(L"a;b;;d", 1), L"a");
  EXPECT_EQ(GetField(L"a;b;;d", 3), L"");
  EXPECT_EQ(GetField(L"a;b;;d", 4), L"d");
  EXPECT_EQ(GetField(L"a;b;;d", 5), L"");
  const tool_line line = read_tool_line(L" P1001 ; 2 ; 12;4;5;1;2.5;3;1v;extra", L"P");
  EXPECT_EQ(line.tool_ident, L"1001");
  EXPECT_EQ(line.t, L" 12");  // only the ident is trimmed
  EXPECT_EQ(line.d, L"4");
  EXPECT_EQ(line.h, L"5");
  EXPECT_EQ(line.turret, L"1");
  EXPECT_EQ(line.operating_time, L"2.5");
  EXPECT_EQ(line.station, L"3");
  EXPECT_EQ(line.orientation, L"1v");
  EXPECT_TRUE(file_version(L"* FileVersion:\"2.0\"") == L"2.0");
  EXPECT_TRUE(is_comment(L"#x") && is_comment(L"*x") && !is_comment(L" *x"));
}

TEST(FileChoice, OnlyTlsNamesInAnyCase) {
  struct test_case {
    const char* path;
    bool accepted;
  };
  // clang-format off
  const test_case cases[] = {
      {"/x/QMEspritList.tls", true}, {"/x/list.TLS", true},   {"/x/list.tls  ", true},
      {"/x/list.tls.txt", false},    {"/x/tls", true},         {"/x/TLS", true},
      {"/x/list", false},            {"/x.tls/list.csv", false},
  };
  // clang-format on
  for (const test_case& c : cases) EXPECT_EQ(is_tool_list_file_name(c.path), c.accepted) << c.path;
}

}  // namespace
}  // namespace makelist::testing
