// The import of tool-list files into the demo database, driven in-process with a window kit that
// plays the user: new, overwritten, extended and locked lists, the reports, the T relation, the
// database version, and failures that must leave the database and the file as they were.
#include "makelist/reader/list_refusal.h"
#include "makelist/tests/makelist_fixture.h"
#include "platform/db/dao.h"
#include "platform/process/tests/test_support.h"

namespace makelist::testing {
namespace {

using platform::window::MB_ICONEXCLAMATION;
using platform::window::MB_ICONINFORMATION;
using platform::window::MB_ICONMASK;

class Import : public makelist_test {};

TEST_F(Import, AWriterFileBecomesANewListAndIsDeleted) {
  const fs::path file =
      import(writer_lines({}, {"1001;;12;12;;1;2.5;3;1", "1002;;5;5;;1;0.12;4;2", "1003;;7;;;2;0;;"}));

  EXPECT_TRUE(box_texts().empty());
  EXPECT_FALSE(fs::exists(file));
  ASSERT_EQ(kit_.windows.size(), 1u);
  const recording_main_view& window = kit_.windows.front();
  EXPECT_EQ(window.text(window_field::ident), L"4711");
  EXPECT_EQ(window.text(window_field::machine), L"DMU 50");
  EXPECT_EQ(window.text(window_field::material), L"1.7225");
  EXPECT_EQ(window.caption, L"QM-MakeList ");
  EXPECT_EQ(window.version_info, L"QM-MakeList 3.5");

  EXPECT_EQ(header_value(L"4711", L"Nr"), L"3");
  EXPECT_EQ(header_value(L"4711", L"Descript"), L"Housing, operation 30");
  EXPECT_EQ(header_value(L"4711", L"MSign"), L"QMMakeList");
  EXPECT_EQ(header_value(L"4711", L"Who"), L"maria");
  EXPECT_EQ(header_value(L"4711", L"MachineNr"), L"1");
  EXPECT_EQ(header_value(L"4711", L"MatClassNr"), L"2");
  EXPECT_EQ(header_value(L"4711", L"NCP"), L"O4711");
  EXPECT_EQ(header_value(L"4711", L"MDate"), L"2024-04-18 12:00:00");
  // DMU 50 numbers its tools by their idents (TRelation is set); the columns take the texts.
  EXPECT_EQ(list_rows(3), (std::vector<std::wstring>{L"1001/1/1001/12/NULL/1/2.5/3/1", L"1002/2/1002/5/NULL/1/0.12/4/2",
                                                     L"1003/3/1003/NULL/NULL/2/0/NULL/NULL"}));
}

TEST_F(Import, AnExistingListIsOverwrittenExtendedOrLeftByTheAnswer) {
  struct test_case {
    int answer;
    std::vector<std::wstring> rows;
    bool file_kept;
  };
  const test_case cases[] = {
      {0, {L"1004/1/1004/NULL/NULL/NULL/NULL/NULL/NULL"}, false},
      // The added tool follows the list's last position.
      {1,
       {L"1001/1/12/12/12/1/2.5/0/NULL", L"1002/2/5/5/5/1/6.25/0/NULL", L"1003/3/7/7/7/1/1.5/0/NULL",
        L"1004/4/1004/NULL/NULL/NULL/NULL/NULL/NULL"},
       false},
      {2, {L"1001/1/12/12/12/1/2.5/0/NULL", L"1002/2/5/5/5/1/6.25/0/NULL", L"1003/3/7/7/7/1/1.5/0/NULL"}, true},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.answer);
    const data::quillmark_files fresh = data::build_quillmark(folder_);
    boxes_.add_answer(c.answer);
    const fs::path file = import(writer_lines({.ident = "1001"}, {"1004"}));
    ASSERT_FALSE(boxes_.requests().empty());
    const auto& question = boxes_.requests().back();
    EXPECT_EQ(question.text, L"This tool list exists already.\rOverwrite it, add the tools to it, or cancel?");
    EXPECT_EQ(question.caption, L"QM-MakeList ");
    EXPECT_EQ(question.custom_buttons, (std::vector<std::wstring>{L"&Overwrite", L"&Add", L"&Cancel"}));
    EXPECT_EQ(list_rows(1), c.rows);
    EXPECT_EQ(fs::exists(file), c.file_kept);
    EXPECT_EQ(header_value(L"1001", L"Descript"), L"Housing, operation 10");  // a stored description stays
    EXPECT_EQ(header_value(L"1001", L"MDate"), c.file_kept ? L"2024-03-07 14:05:00" : L"2024-04-18 12:00:00");
    EXPECT_EQ(exit_status_, c.file_kept ? 3 : 0) << "cancelled, or written";
  }
}

TEST_F(Import, QuietModesAnswerTheQuestionThemselves) {
  struct test_case {
    std::string quiet_mode;
    std::size_t rows;
  };
  for (const test_case& c : {test_case{"OVERWRITE", 1}, test_case{"APPEND", 4}}) {
    SCOPED_TRACE(c.quiet_mode);
    data::build_quillmark(folder_);
    import(writer_lines({.ident = "1001", .quiet_mode = c.quiet_mode}, {"1004"}));
    EXPECT_TRUE(boxes_.requests().empty());
    EXPECT_EQ(list_rows(1).size(), c.rows);
  }
}

TEST_F(Import, ALockedListStaysAsItWasAndTheWindowWaits) {
  int ok_presses = 0;
  kit_.then([&](main_presenter& presenter, recording_main_view& view) {
    presenter.on_ok();
    ok_presses += 1;
    EXPECT_FALSE(view.closed);  // the window stays open after the message
    presenter.on_cancel();
  });
  const fs::path file = import(writer_lines({.ident = "1002"}, {"2004"}));
  EXPECT_EQ(ok_presses, 1);
  ASSERT_EQ(box_texts().size(), 1u);
  EXPECT_EQ(box(0).text, L"This tool list is locked: its latest revision is not released. Nothing was saved.");
  EXPECT_EQ(box(0).caption, L"QMMakeList");
  EXPECT_EQ(list_rows(2).size(), 3u);
  EXPECT_EQ(header_value(L"1002", L"MSign"), L"Quillmark");
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(exit_status_, 2) << "refused: the cancel after the message does not hide it";
}

TEST_F(Import, AFailureHalfWayLeavesTheOldListAndTheFile) {
  // The second line's ident is no number: its look-up fails after the old rows were deleted and
  // the first new row was added.
  const fs::path file =
      import(writer_lines({.ident = "1001", .quiet_mode = "OVERWRITE"}, {"1004;;1", "abc;;2", "1001;;3"}));
  ASSERT_EQ(box_texts().size(), 1u);
  EXPECT_EQ(box(0).text, L"Error:\rError Nr. 13\rType mismatch");
  EXPECT_EQ(box(0).style & MB_ICONMASK, MB_ICONEXCLAMATION);
  EXPECT_EQ(list_rows(1).size(), 3u);
  EXPECT_EQ(header_value(L"1001", L"MDate"), L"2024-03-07 14:05:00");
  EXPECT_EQ(header_value(L"1001", L"NCP"), L"O1001");
  EXPECT_TRUE(fs::exists(file));
}

// The file's path and the message that a list is refused, as the box shows them.
std::wstring refusal(const fs::path& file, const std::wstring& message) {
  return platform::text::utf8_to_wide(file.string()) + L"\r" + message + L" Nothing was imported; the file stays.";
}

TEST_F(Import, AValueItsColumnCannotHoldIsRefusedByLineAndField) {
  // The second tool line is the file's line 16. On Index G200 (TRelation 0) T is the line's own.
  struct test_case {
    std::string line;
    std::wstring row;      // its row, when the value fits
    std::wstring message;  // else what the box says after the path
  };
  // clang-format off
  const test_case cases[] = {
      {"1001;;2147483647",    L"1001/2/2147483647/NULL/NULL/NULL/NULL/NULL/NULL", L""},
      {"1001;;2147483648",    L"", L"Line 16, field 3 (T): \"2147483648\" is no number from -2147483648 to 2147483647."},
      {"1001;;1;-2147483648", L"1001/2/1/-2147483648/NULL/NULL/NULL/NULL/NULL", L""},
      {"1001;;1;-2147483649", L"", L"Line 16, field 4 (D): \"-2147483649\" is no number from -2147483648 to 2147483647."},
      {"1001;;1;;2147483648", L"", L"Line 16, field 5 (H): \"2147483648\" is no number from -2147483648 to 2147483647."},
      {"1001;;1;;;32767",     L"1001/2/1/NULL/NULL/32767/NULL/NULL/NULL", L""},
      {"1001;;1;;;32768",     L"", L"Line 16, field 6 (R): \"32768\" is no number from -32768 to 32767."},
      {"1001;;1;;;-32769",    L"", L"Line 16, field 6 (R): \"-32769\" is no number from -32768 to 32767."},
      {"1001;;1;;;;1E+300",   L"1001/2/1/NULL/NULL/NULL/1E+300/NULL/NULL", L""},
      // A value is shown as it stands, even one that looks like a place for a value.
      {"1001;;1;;;;%4",       L"", L"Line 16, field 7 (Operating Time): \"%4\" is no number."},
      {"1001;;1;;;;;-32768",  L"1001/2/1/NULL/NULL/NULL/NULL/-32768/NULL", L""},
      {"1001;;1;;;;;32768",   L"", L"Line 16, field 8 (StationID): \"32768\" is no number from -32768 to 32767."},
  };
  // clang-format on
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.line);
    data::build_quillmark(folder_);
    const std::size_t boxes_before = box_texts().size();
    const fs::path file = import(writer_lines({.machine_name = "Index G200", .machine_nr = "2"}, {"1002;;5", c.line}));
    if (c.message.empty()) {
      EXPECT_EQ(box_texts().size(), boxes_before);
      EXPECT_EQ(list_rows(3), (std::vector<std::wstring>{L"1002/1/5/NULL/NULL/NULL/NULL/NULL/NULL", c.row}));
      continue;
    }
    ASSERT_EQ(box_texts().size(), boxes_before + 1);
    EXPECT_EQ(box(boxes_before).text, refusal(file, c.message));
    EXPECT_EQ(box(boxes_before).style & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(list_count(), 2);  // neither the header nor the first line's row
    EXPECT_TRUE(fs::exists(file));
  }
}

TEST_F(Import, AListHoldsAtMost32767Tools) {
  // List 1001 holds three tools; 1004 is none of them. On Index G200 each T makes another tool.
  struct test_case {
    const char* what;
    file_header header;
    int lines;
    std::size_t rows;  // the list's rows afterwards; as before when it is refused
    bool refused;
  };
  const file_header added{.ident = "1001", .machine_name = "Index G200", .machine_nr = "2", .quiet_mode = "APPEND"};
  const test_case cases[] = {
      {"a new list of 32767", {.machine_name = "Index G200", .machine_nr = "2"}, 32767, 32767, false},
      {"a new list of 32768", {.machine_name = "Index G200", .machine_nr = "2"}, 32768, 0, true},
      {"3 and 32765 added", added, 32765, 3, true},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    data::build_quillmark(folder_);
    std::vector<std::string> tools;
    for (int t = 1; t <= c.lines; ++t) tools.push_back("1004;;" + std::to_string(t));
    const std::size_t boxes_before = box_texts().size();
    const fs::path file = import(writer_lines(c.header, tools));
    EXPECT_EQ(list_rows(c.header.ident == "1001" ? 1 : 3).size(), c.rows);
    EXPECT_EQ(fs::exists(file), c.refused);
    if (!c.refused) {
      EXPECT_EQ(box_texts().size(), boxes_before);
      continue;
    }
    ASSERT_EQ(box_texts().size(), boxes_before + 1);
    EXPECT_EQ(box(boxes_before).text,
              refusal(file, L"A tool list holds at most 32767 tools; this one would hold more."));
    EXPECT_EQ(list_count(), 2);
    EXPECT_EQ(header_value(L"1001", L"MDate"), L"2024-03-07 14:05:00");
  }
}

// An installation that keeps its own language file, of the 26 lines the program has always used,
// still reads why a file is refused.
TEST_F(Import, AnInstallationsOwnLanguageFileStillSaysWhyAFileIsRefused) {
  std::ifstream english(shipped("QM-MakeList.Eng.res"), std::ios::binary);
  std::vector<std::string> own;
  for (std::string line; own.size() < 26 && std::getline(english, line);)
    own.push_back(line.substr(0, line.find('\r')));
  write_lines(program_folder() / "QM-MakeList.res", own);

  const file_header lathe{.machine_name = "Index G200", .machine_nr = "2"};
  std::vector<std::string> cut = writer_lines(lathe, {});
  cut.pop_back();  // "Tools:"
  struct test_case {
    const char* what;
    std::vector<std::string> lines;
    std::wstring message;  // after the path
  };
  const test_case cases[] = {
      {"incomplete", cut, L"The tool-list file ends before its \"Tools:\" line: it is incomplete."},
      {"out of range", writer_lines(lathe, {"1002;;5", "1001;;2147483648"}),
       L"Line 16, field 3 (T): \"2147483648\" is no number from -2147483648 to 2147483647."},
      {"no number", writer_lines(lathe, {"1002;;5", "1001;;1;;;;abc"}),
       L"Line 16, field 7 (Operating Time): \"abc\" is no number."},
      // List 1001's last tool stands at the last position a list has.
      {"too long", writer_lines({.ident = "1001", .quiet_mode = "APPEND"}, {"1004;;1"}),
       L"A tool list holds at most 32767 tools; this one would hold more."},
  };
  execute(L"UPDATE ToolList SET Pos = 32767 WHERE ToolListNr = 1 AND Pos = 3");
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t boxes_before = box_texts().size();
    const fs::path file = import(c.lines);
    ASSERT_EQ(box_texts().size(), boxes_before + 1);
    EXPECT_EQ(box(boxes_before).text, refusal(file, c.message));
    EXPECT_TRUE(fs::exists(file));
  }
  EXPECT_EQ(list_count(), 2);
  EXPECT_EQ(list_rows(1).size(), 3u);
}

// A refusal that reaches code which does not know it is a failure like any other, and still says
// what it refuses.
TEST(ListRefusal, CaughtAsAnyFailureItStillSaysWhatItRefuses) {
  const program_state state;  // no language file: the English text
  const auto caught = [&]() -> std::string {
    try {
      throw value_not_taken(state, 16, field_turret, L"32768", platform::dao::dbInteger);
    } catch (const std::exception& failure) {
      return failure.what();
    }
  };
  EXPECT_EQ(caught(),
            "Line 16, field 6 (R): \"32768\" is no number from -32768 to 32767. Nothing was imported; the "
            "file stays.");
}

TEST_F(Import, ToolsAlreadyInTheListOrUnknownAreReported) {
  struct test_case {
    std::vector<std::string> tools;
    std::vector<std::wstring> reports;
    std::size_t rows;
  };
  const test_case cases[] = {
      {{"1001", "1001", "8888"},
       {L"The following tool\r       1001  - T-Nr.: 1001\ris already in this tool list and was not added again.",
        L"The following tool\r       8888\rwas not found in the Quillmark database and was not added."},
       1},
      {{"1001", "1001", "1001", "8888", "9999", "1002"},
       {L"The following tools\r       1001  - T-Nr.: 1001\r       1001  - T-Nr.: 1001\rare already in this tool list "
        L"and were not added again.",
        L"The following tools\r       8888\r       9999\rwere not found in the Quillmark database and were not added."},
       2},
  };
  for (const test_case& c : cases) {
    data::build_quillmark(folder_);
    const std::size_t before = boxes_.requests().size();
    const fs::path file = import(writer_lines({}, c.tools));
    const std::vector<std::wstring> texts = box_texts();
    EXPECT_EQ(std::vector<std::wstring>(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end()), c.reports);
    EXPECT_EQ(boxes_.requests().back().style & MB_ICONMASK, MB_ICONINFORMATION);
    EXPECT_EQ(list_rows(3).size(), c.rows);
    EXPECT_FALSE(fs::exists(file));
  }
}

TEST_F(Import, TheMachineDecidesWhetherTComesFromTheLineOrTheIdent) {
  struct test_case {
    std::string machine_name, machine_nr;
    std::optional<std::wstring> chosen_machine;  // what the user picks in the window
    std::wstring t;
  };
  const test_case cases[] = {
      {"Index G200", "2", std::nullopt, L"14"},  // TRelation 0: the T field
      {"DMU 50", "1", std::nullopt, L"2001"},    // TRelation set: the ident
      // A machine that takes no lists is not offered: the window shows the first by name.
      {"Lathe 1998", "3", std::nullopt, L"2001"},
      // No machine chosen: the file's number stays, and without such a machine the T field counts.
      {"Lathe 1998", "3", L"(no machine)", L"14"},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.machine_name);
    data::build_quillmark(folder_);
    if (c.chosen_machine) {
      kit_.then([&](main_presenter& presenter, recording_main_view& view) {
        view.texts[window_field::machine] = *c.chosen_machine;
        presenter.on_ok();
      });
    }
    import(writer_lines({.machine_name = c.machine_name, .machine_nr = c.machine_nr}, {"2001;;14"}));
    const std::vector<std::wstring> rows = list_rows(3);
    ASSERT_EQ(rows.size(), 1u) << (box_texts().empty() ? L"" : box_texts().back());
    EXPECT_TRUE(rows.front().starts_with(L"2001/1/" + c.t + L"/")) << rows.front();
  }
  // On a machine with TRelation 0 a line without T has no number to compare, and the read fails.
  data::build_quillmark(folder_);
  const fs::path file = import(writer_lines({.machine_name = "Index G200", .machine_nr = "2"}, {"2001;;"}));
  EXPECT_EQ(box_texts().back(), L"Error:\rError Nr. 13\rType mismatch");
  EXPECT_FALSE(header_value(L"4711", L"Nr"));
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(Import, StationAndOrientationNeedVersionFiveEightCountedAsTwoNumbers) {
  struct test_case {
    int main, minor;
    bool kept;
  };
  for (const test_case c : {test_case{5, 8, true}, test_case{5, 12, true}, test_case{6, 0, true},
                            test_case{5, 7, false}, test_case{4, 18, false}}) {
    SCOPED_TRACE(std::to_string(c.main) + "." + std::to_string(c.minor));
    data::build_quillmark(folder_);
    execute(L"UPDATE Quillmark SET MainVersion = " + std::to_wstring(c.main) + L", Version = " +
            std::to_wstring(c.minor));
    import(writer_lines({}, {"1001;;12;12;;1;2.5;3;1v", "1002;;5;5;;1;1"}));
    EXPECT_EQ(list_rows(3), (std::vector<std::wstring>{c.kept ? L"1001/1/1001/12/NULL/1/2.5/3/1v"
                                                              : L"1001/1/1001/12/NULL/1/2.5/NULL/NULL",
                                                       L"1002/2/1002/5/NULL/1/1/NULL/NULL"}));
  }
}

TEST_F(Import, AnotherFileVersionIsNotReadAndTheWindowFollowsEmpty) {
  // clang-format off
  const std::vector<std::string> first_lines[] = {
      {"* comment", "FileVersion:\"1.0\""},
      {"FileVersion:2.0"},                // unquoted: reads as empty
      {"ToolListsIdent:\"4711\""},        // no version line at all
      {"fileversion:\"2.0\""},            // the version key is case-sensitive
      {"PK\x03\x04 no tool list at all"},
  };
  // clang-format on
  const std::wstring versions[] = {L"1.0", L"", L"", L"", L""};
  for (std::size_t i = 0; i < std::size(first_lines); ++i) {
    SCOPED_TRACE(i);
    std::vector<std::string> lines = first_lines[i];
    lines.insert(lines.end(), {"ToolListsIdent:\"4711\"", "Tools:", "1001"});
    kit_.then([](main_presenter& presenter, recording_main_view&) { presenter.on_cancel(); });
    const fs::path file = import(lines);
    EXPECT_EQ(box_texts().back(), L"Wrong file version: \"" + versions[i] +
                                      L"\". A tool-list file of version \"2.0\" is needed; nothing was imported.");
    EXPECT_TRUE(fs::exists(file));
    // The start-up shows the window afterwards, with nothing of the file in it.
    EXPECT_EQ(kit_.windows.back().text(window_field::description), L"");
  }
  EXPECT_EQ(list_count(), 2);
}

TEST_F(Import, AFileThatEndsBeforeItsToolsLineIsIncompleteAndStays) {
  // Copies of a whole file for list 1001 cut short, as a full disk or a broken copy leaves them.
  // Before the cut the header is complete and quiet: a window would save it and overwrite the list.
  const std::vector<std::string> whole = writer_lines({.ident = "1001", .quiet_mode = "OVERWRITE"}, {"1004"});
  const auto tools = std::find(whole.begin(), whole.end(), "Tools:");
  struct test_case {
    const char* cut;
    std::string content;
  };
  auto joined = [&](std::vector<std::string>::const_iterator end, const std::string& tail = "") {
    std::string content;
    for (auto line = whole.begin(); line != end; ++line) content += *line + "\r\n";
    return content + tail;
  };
  const test_case cases[] = {
      {"before Tools:", joined(tools)},
      {"inside Tools:", joined(tools, "Too")},
      {"after the header values", joined(tools - 2)},
      {"after the version", joined(whole.begin() + 2)},
      {"in the comments before the version", joined(whole.begin() + 1)},
      {"empty", ""},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.cut);
    const std::size_t boxes_before = box_texts().size();
    const std::size_t windows_before = kit_.windows.size();
    const fs::path file = exchange_file();
    std::ofstream(file, std::ios::binary) << c.content;
    run({file.string()});

    ASSERT_EQ(box_texts().size(), boxes_before + 1);
    const auto& message = box(boxes_before);
    EXPECT_EQ(message.text, platform::text::utf8_to_wide(file.string()) +
                                L"\rThe tool-list file ends before its \"Tools:\" line: it is incomplete. Nothing was "
                                L"imported; the file stays.");
    EXPECT_EQ(message.caption, L"QM-MakeList ");
    EXPECT_EQ(message.style & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(kit_.windows.size(), windows_before) << "the program ends: no window can save a header";
    EXPECT_EQ(platform::process::test_support::read_file(file), c.content);
    EXPECT_EQ(list_rows(1).size(), 3u);
    EXPECT_EQ(header_value(L"1001", L"MDate"), L"2024-03-07 14:05:00");
    EXPECT_EQ(list_count(), 2);
  }
}

TEST_F(Import, TheToolPrefixIsTakenFromTheIdents) {
  configure({"T-Prefix = T-", "QuietMode=FALSE"});
  import(writer_lines({}, {"  T-1001 ;;1", "T-;;2", ";;3", "   ", "1002;;4"}));
  // An ident that is only the prefix is empty, and skipped like an empty one.
  EXPECT_EQ(list_rows(3), (std::vector<std::wstring>{L"1001/1/1001/NULL/NULL/NULL/NULL/NULL/NULL",
                                                     L"1002/2/1002/NULL/NULL/NULL/NULL/NULL/NULL"}));
  // The prefix goes once and with regard to case: what remains is no tool number.
  for (const char* line : {"T-T-1003;;1", "t-1003;;1"}) {
    const fs::path file = import(writer_lines({.ident = "4712"}, {line}));
    EXPECT_EQ(box_texts().back(), L"Error:\rError Nr. 13\rType mismatch");
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(header_value(L"4712", L"Nr"));
  }
}

TEST_F(Import, ValuesTypedOrReadReachTheDatabaseAsData) {
  // What the user types goes to the database as it stands, never as part of a query.
  kit_.then([](main_presenter& presenter, recording_main_view& view) {
    view.texts[window_field::description] = L"x\"); DELETE FROM ToolList; --";
    view.texts[window_field::machine] = L"DMU 50\" OR \"x\"=\"x";
    view.texts[window_field::material] = L"1.0503\" OR \"x\"=\"x";
    view.texts[window_field::user] = L"O'Brien";
    presenter.on_ok();
  });
  import(writer_lines({}, {"1001;;12"}));
  EXPECT_EQ(header_value(L"4711", L"Descript"), L"x\"); DELETE FROM ToolList; --");
  EXPECT_EQ(header_value(L"4711", L"Who"), L"O'Brien");
  EXPECT_EQ(header_value(L"4711", L"MachineNr"), L"NULL");
  EXPECT_EQ(header_value(L"4711", L"MatClassNr"), L"NULL");
  EXPECT_EQ(list_rows(1).size(), 3u);

  // An ident that would widen a pasted condition is a text that names no list and no number.
  kit_.then([](main_presenter& presenter, recording_main_view& view) {
    view.texts[window_field::ident] = L"1001\" OR \"1\"=\"1";
    presenter.on_ok();
  });
  const fs::path file = import(writer_lines({.ident = "4713"}, {"1001 OR 1=1;;12"}));
  EXPECT_EQ(box_texts().back(), L"A new tool list needs a whole number above 0 as its name. Nothing was saved.");
  EXPECT_EQ(list_rows(1).size(), 3u);
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(Import, AMissingFileIsReportedAndTheFileDialogAsks) {
  const fs::path missing = folder_ / "Missing Folder" / "List.tls";
  const fs::path chosen = exchange_file("Chosen.TLS");
  write_lines(chosen, writer_lines({.quiet_mode = "TRUE"}, {"1001"}));
  kit_.answer_dialog(chosen);
  run({missing.string()});
  ASSERT_FALSE(box_texts().empty());
  EXPECT_EQ(box(0).text, platform::text::utf8_to_wide(missing.string()) + L"\rError Nr. 53\rFile not found");
  EXPECT_EQ(box(0).style & MB_ICONMASK, MB_ICONEXCLAMATION);
  ASSERT_EQ(kit_.dialogs.size(), 1u);
  EXPECT_EQ(list_rows(3).size(), 1u);
  EXPECT_FALSE(fs::exists(chosen));
}

TEST_F(Import, AFileThatCannotBeReadStays) {
  const fs::path folder = exchange_file("a folder.tls");
  fs::create_directories(folder);
  kit_.then([](main_presenter& presenter, recording_main_view&) { presenter.on_cancel(); });
  run({folder.string()});
  EXPECT_EQ(box(0).text,
            platform::text::utf8_to_wide(folder.string()) + L"\rThe tool-list file cannot be opened or deleted.");
  EXPECT_TRUE(fs::exists(folder));
  EXPECT_EQ(list_count(), 2);
}

}  // namespace
}  // namespace makelist::testing
