// "ToolList -> Quillmark" on documents made as the tool-file import makes them: the list file line
// by line in each order, the import started on the whole file with the path as one argument, and
// the ways the command stops before it hands a list to the import.
#include "addin/toollist/export_tool_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "addin/services/run_time_errors.h"
#include "addin/toollist/tests/tool_list_test_support.h"
#include "platform/com/object.h"
#include "platform/file/file_lock.h"
#include "platform/file/path_text.h"
#include "platform/testing/forked_child.h"

namespace addin {
namespace {

using platform::_variant_t;
using platform::com::invoke_put;
using testing::header_lines;
using testing::tool_setup;

// Fixture for the export tests: it mixes gtest with the shared tool-list environment, which
// supplies host_, state_, boxes_, configure, add_tool, set_material and the readers of what the
// stub import received.
class ExportToolList : public ::testing::Test, protected testing::tool_list_environment {
 protected:
  // The setup values the header reads by default: NC program name and number (a lathe's come from
  // its first program entry), machine name and number, and who made the list.
  static void fill_setup(platform::com::IDispatch* setup, const std::wstring& machine, double machine_nr,
                         const std::wstring& who) {
    // The program number also becomes the header's ncp value ("4711" in the milling expectations).
    // The two custom settings become machine name and machine number, and CustomSettingStr3
    // becomes who made the list.
    invoke_put(setup, L"ProgramNumber", {_variant_t::of_i4(4711)});
    invoke_put(setup, L"ProgramName", {_variant_t(L"Housing OP30")});
    invoke_put(setup, L"CustomSettingStr2", {_variant_t(machine)});
    invoke_put(setup, L"CustomSetting10", {_variant_t(machine_nr)});
    invoke_put(setup, L"CustomSettingStr3", {_variant_t(who)});
  }
  // Only state_ is passed, so the command works on the host's current document. The tests with a
  // wrapped document call the two-argument overload instead.
  void run() { addin::ExportToolList(state_); }
  // Splits the list file at CRLF, so a line count or a last line here is the file as written, not
  // as the import received it.
  std::vector<std::string> written_lines() const { return testing::crlf_lines(testing::read_file(list_file())); }
};

// A milling document: tool 1002 before tool 1001 by their first operations, each once.
TEST_F(ExportToolList, AMillingDocumentFollowsItsOperations) {
  // The milling expectations below apply because the machine is a mill. A lathe takes the turret
  // and station path tested further down.
  host_.new_document(host::unit_metric, host::machine_mill);
  fill_setup(host_.document()->MillSetup().get(), L"DMU 50", 1, L"maria");
  set_material(L"Quillmark CC", L"C45 {4711}");
  add_tool({.style = 155,
            .type = 1,
            .tool_id = L"Drill D8.5 carbide #1001",
            .number = 12,
            .station = 3,
            .length_comp = 12,
            .orientation = 1});
  add_tool({.style = 156,
            .type = 2,
            .tool_id = L"End mill D12 Z4 #1002",
            .number = 5,
            .station = 5,
            .length_comp = 5,
            .orientation = 2});
  // Neither this tool nor the later 1002 gets a line: the list holds each used tool id once, at
  // its first use.
  add_tool({.style = 159, .type = 3, .tool_id = L"Thread mill M10x1.5 #1003", .number = 7});  // no operation
  add_tool({.style = 156, .type = 2, .tool_id = L"End mill D12 Z4 #1002", .number = 6});      // a later one of 1002
  host_.add_operation(L"Face", L"End mill D12 Z4 #1002", 1.5);
  host_.add_operation(L"Drill", L"Drill D8.5 carbide #1001", 0.625);
  host_.add_operation(L"Contour", L"End mill D12 Z4 #1002", 1.125);
  // An operation with no tool and one whose tool is not in the document add no line.
  host_.add_operation(L"Deburr by hand", L"", 4);
  host_.add_operation(L"Engrave", L"Engraver #1099", 2);
  // The file name decides the ident: "Housing.v2.json" is expected as "Housing.v2", so only the
  // last extension goes.
  host_.save_and_reopen(L"Housing.v2.json");

  {
    // QMMakeList records what it got only after a pause: the command waits for it.
    testing::environment_variable slow_import("QM_STUB_DELAY_MS", "300");
    run();
  }

  // The header comes first, and the tool lines are appended to it in the order of each tool's
  // first operation.
  std::vector<std::string> expected = header_lines({.ident = "Housing.v2",
                                                    .description = "Housing OP30",
                                                    .material_line = "HARLUNDMaterialCode:\"4711\"",
                                                    .machine_name = "DMU 50",
                                                    .machine_nr = "1",
                                                    .who = "maria",
                                                    .ncp = "4711"});
  // Each line is ident after "#", blank, number, length compensation, blank, turret, summed time,
  // station, orientation. Tool 1002's time is Face 1.5 + Contour 1.125 = 2.625, written "2.62".
  // Drill's 0.625 is written "0.62".
  expected.insert(expected.end(), {"1002;;5;5;;1;2.62;5;2", "1001;;12;12;;1;0.62;3;1"});
  EXPECT_EQ(imported_lines(), expected) << "the list was whole when the import started";
  EXPECT_EQ(import_arguments(), std::vector<std::string>{list_file().string()}) << "the path with its blanks, whole";
  EXPECT_EQ(written_lines(), expected) << "the file stays for the import, which deletes it";
  // A fully representable header and valid tool ids raise no message box.
  EXPECT_TRUE(testing::texts_of(boxes_).empty());
  EXPECT_EQ(tool_ids().size(), 4u) << "the operation order removes nothing";
}

// No setup values are filled here, so the defaults show: "Untitled", empty texts, machine number
// and ncp "0". The drill has no operation and gets no line.
TEST_F(ExportToolList, AMillingDocumentWithoutOperationsHasOnlyItsHeader) {
  host_.new_document(host::unit_inch, host::machine_mill);
  add_tool({.tool_id = L"Drill #1001", .number = 1});
  run();
  EXPECT_EQ(imported_lines(), header_lines({.ident = "Untitled",
                                            .description = "",
                                            .material_line = "HARLUNDMaterialCode:",
                                            .machine_name = "",
                                            .machine_nr = "0",
                                            .who = "",
                                            .ncp = "0"}));
}

TEST_F(ExportToolList, CharactersTheFileCannotHoldBecomeQuestionMarksAndTheUserHearsWhich) {
  host_.new_document(host::unit_metric, host::machine_mill);
  // The values hold characters inside and outside the list file's single-byte encoding. ä, € and Ø
  // have bytes (\xE4, \x80, \xD8 below), while Ł and Ω do not.
  fill_setup(host_.document()->MillSetup().get(), L"DMU 50 \u00D8 12", 1, L"\u0141ukasz \u03A9");
  invoke_put(host_.document()->MillSetup().get(), L"ProgramName", {_variant_t(L"Geh\u00E4use \u20AC")});
  add_tool({.tool_id = L"Drill #1001", .number = 1});
  // A character the file cannot hold does not stop the command: the list is still written and
  // imported.
  run();
  const std::vector<std::string> expected = header_lines({.ident = "Untitled",
                                                          .description = "Geh\xE4use \x80",
                                                          .material_line = "HARLUNDMaterialCode:",
                                                          .machine_name = "DMU 50 \xD8 12",
                                                          .machine_nr = "1",
                                                          .who = "?ukasz ?",
                                                          .ncp = "4711"});
  EXPECT_EQ(imported_lines(), expected) << "the list is imported as the file holds it";
  // The box names the header key, the original value and just the characters replaced.
  EXPECT_EQ(testing::texts_of(boxes_),
            std::vector<std::wstring>{L"the tool-list file cannot hold these characters and has ? in their place:\n"
                                      L"ToolListsWho:\"\u0141ukasz \u03A9\"  (\u0141\u03A9)"});
}

// A lathe: turret by turret, station by station, every tool of a station in the document's order;
// station 0 and places the lathe does not have are left out.
TEST_F(ExportToolList, ALatheGoesTurretByTurretAndStationByStation) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  // Setup values come from the lathe setup for a lathe, not the mill setup.
  fill_setup(host_.document()->LatheSetup().get(), L"Index G200", 2, L"jo");
  set_material(L"None", L"C45 {4711}");
  add_tool({.style = 157,
            .type = 17,
            .tool_id = L"Turning tool PCLNR #2001",
            .number = 1,
            .turret = 1,
            .station = 3,
            .length_comp = 1,
            .orientation = 3});
  add_tool({.style = 137,
            .type = 16,
            .tool_id = L"Grooving tool 3 mm #2002",
            .number = 2,
            .turret = 1,
            .station = 1,
            .length_comp = 2,
            .orientation = 4});
  add_tool({.style = 155,
            .type = 1,
            .tool_id = L"Drill D8.5 carbide #1001",
            .number = 21,
            .turret = 2,
            .station = 1,
            .length_comp = 21,
            .orientation = 5});
  // Station 0, so it is left out though it sits on turret 1.
  add_tool({.style = 157, .type = 17, .tool_id = L"Boring bar #2003", .number = 3, .turret = 1, .station = 0});
  add_tool({.style = 155,
            .type = 14,
            .tool_id = L"Probe #2004",
            .number = 4,
            .turret = 1,
            .station = 1,
            .length_comp = 4,
            .orientation = 6});
  // Turret 3 and, below, station 13 are places this lathe lacks: neither tool appears.
  add_tool({.style = 260, .type = 18, .tool_id = L"Threading tool #2005", .number = 5, .turret = 3, .station = 1});
  add_tool({.style = 260, .type = 18, .tool_id = L"Threading tool #2006", .number = 6, .turret = 1, .station = 13});
  host_.add_operation(L"Rough", L"Turning tool PCLNR #2001", 1.25);
  host_.add_operation(L"Groove", L"Grooving tool 3 mm #2002", 0.135);
  // Rough 1.25 + Finish 2.5 = 3.75 for tool 2001. The probe and the drill have no operation but
  // still get a line with time 0.
  host_.add_operation(L"Finish", L"Turning tool PCLNR #2001", 2.5);

  run();

  std::vector<std::string> expected = header_lines({.ident = "Untitled",
                                                    .description = "Main",
                                                    .material_line = "HARLUNDMaterialCode:",
                                                    .machine_name = "Index G200",
                                                    .machine_nr = "2",
                                                    .who = "jo",
                                                    .ncp = "1000"});
  // Turret 1 station 1 holds 2002 then 2004 in document order, then station 3 holds 2001, then
  // turret 2 station 1 holds 1001. Groove's 0.135 is written "0.14".
  expected.insert(expected.end(),
                  {"2002;;2;2;;1;0.14;1;4", "2004;;4;4;;1;0;1;6", "2001;;1;1;;1;3.75;3;3", "1001;;21;21;;2;0;1;5"});
  EXPECT_EQ(imported_lines(), expected);
  // All seven tools stay in the document: the lathe order removes none.
  EXPECT_EQ(tool_ids().size(), 7u);
}

// Both order switches off: the document's own order, unused tools removed, kept or written as the
// two switches for them say.
TEST_F(ExportToolList, TheDocumentOrderTreatsUnusedToolsAsConfigured) {
  // Setting this to 0 selects the document's own order. That is why 1004 precedes 1001 below
  // although the Drill operation comes first.
  configure(L"ToolOutputorderByMillOperation", L"0");
  struct row {
    const wchar_t* delete_unused;
    const wchar_t* export_unused;
    std::vector<std::string> lines;
    std::vector<std::wstring> tools_left;
  };
  // Row one drops the unused lines and removes those tools. Row two keeps every tool and lists
  // them all, with time 0 for the unused ones. Row three keeps every tool but lists only the used
  // ones.
  const row rows[] = {
      {L"1", L"1", {"1004;;14;0;;1;1;1;1", "1001;;12;0;;1;0.5;1;1"}, {L"Mill #1004", L"Drill #1001"}},
      {L"0",
       L"1",
       {"1003;;7;0;;1;0;1;1", "1004;;14;0;;1;1;1;1", "1002;;5;0;;1;0;1;1", "1001;;12;0;;1;0.5;1;1"},
       {L"Mill #1003", L"Mill #1004", L"Mill #1002", L"Drill #1001"}},
      {L"0",
       L"0",
       {"1004;;14;0;;1;1;1;1", "1001;;12;0;;1;0.5;1;1"},
       {L"Mill #1003", L"Mill #1004", L"Mill #1002", L"Drill #1001"}},
  };
  for (const row& r : rows) {
    // Both switches are set on every round, because configure's values persist from one round to
    // the next.
    configure(L"DeleteUnusedTools", r.delete_unused);
    configure(L"ExportUnusedTools", r.export_unused);
    host_.new_document(host::unit_metric, host::machine_mill);
    add_tool({.tool_id = L"Mill #1003", .number = 7});
    add_tool({.tool_id = L"Mill #1004", .number = 14});
    add_tool({.tool_id = L"Mill #1002", .number = 5});
    add_tool({.tool_id = L"Drill #1001", .number = 12});
    host_.add_operation(L"Drill", L"Drill #1001", 0.5);
    host_.add_operation(L"Mill", L"Mill #1004", 1);
    run();
    const std::vector<std::string> lines = imported_tool_lines();
    EXPECT_EQ(lines, r.lines) << "DeleteUnusedTools=" << r.delete_unused << " ExportUnusedTools=" << r.export_unused;
    EXPECT_EQ(tool_ids(), r.tools_left);
    // Closing lets the next row start from a fresh document with the same four tools.
    host_.close_document();
  }
}

TEST_F(ExportToolList, RemovingUnusedToolsKeepsEveryUsedOneOfTheSameToolId) {
  configure(L"ToolOutputorderByMillOperation", L"0");
  host_.new_document(host::unit_metric, host::machine_mill);
  // The handles returned here let the test check identity, not just the ids, of the tools that
  // remain.
  const auto unused = add_tool({.tool_id = L"Mill #1003", .number = 7});
  const auto first = add_tool({.tool_id = L"Drill #1001", .number = 12});
  const auto twin = add_tool({.tool_id = L"Drill #1001", .number = 13});
  host_.add_operation(L"Drill", L"Drill #1001", 0.5);
  run();
  // The operation names the tool id, so each of the two tools with that id is used and gets the
  // full 0.5.
  EXPECT_EQ(imported_tool_lines(), (std::vector<std::string>{"1001;;12;0;;1;0.5;1;1", "1001;;13;0;;1;0.5;1;1"}));
  const auto left = host_.document()->Tools()->Items();
  ASSERT_EQ(left.size(), 2u);
  // The survivors are the same objects in the same order; only the unused tool was removed.
  EXPECT_TRUE(platform::com::same_object(left[0], first));
  EXPECT_TRUE(platform::com::same_object(left[1], twin));
}

TEST_F(ExportToolList, AToolIdWithoutExactlyOneHashGetsNoLine) {
  configure(L"ToolOutputorderByMillOperation", L"0");
  configure(L"DeleteUnusedTools", L"0");
  host_.new_document(host::unit_metric, host::machine_mill);
  // The five ids cover: no hash, two hashes, one hash with letters after it, a normal id, and
  // blanks after the hash.
  for (const wchar_t* id : {L"12", L"A#B#12", L"A#X", L"End mill D6 Z3 #1004", L"Mill # 1005"})
    add_tool({.tool_id = id});
  run();
  // "A#X" gets neither a line nor a box. Only the first two ids raise a message.
  EXPECT_EQ(imported_tool_lines(), (std::vector<std::string>{"1004;;0;0;;1;0;1;1", " 1005;;0;0;;1;0;1;1"}))
      << "the Ident as it stands, which the reader trims";
  EXPECT_EQ(testing::texts_of(boxes_),
            (std::vector<std::wstring>{L"12 is not allowed Toolid!", L"A#B#12 is not allowed Toolid!"}));
  // The message boxes carry the add-in's caption and only an OK button.
  EXPECT_EQ(boxes_.requests().front().caption, L"QMEsprit");
  EXPECT_EQ(boxes_.requests().front().style, platform::window::MB_OK);
}

TEST_F(ExportToolList, TheMaterialLineComesFromTheDocumentsMaterial) {
  struct row {
    std::optional<std::wstring> standard;
    std::optional<std::wstring> condition;
    std::optional<std::string> line;  // nothing: no material line
    std::vector<std::wstring> messages;
  };
  // The rows cover: no properties at all, and the standard "None", both giving a bare key. Next
  // comes a code in braces, quoted. Then a condition without braces: empty quotes and a message.
  // Last, a standard without a condition: no material line at all.
  const row rows[] = {
      {std::nullopt, std::nullopt, "HARLUNDMaterialCode:", {}},
      {L"None", L"C45 {4711}", "HARLUNDMaterialCode:", {}},
      {L"Quillmark CC", L"C45 {4711}", "HARLUNDMaterialCode:\"4711\"", {}},
      {L"Quillmark CC",
       L"C45",
       "HARLUNDMaterialCode:\"\"",
       {L"not the right HarlundMaterialCode in the interfacefile!"}},
      {L"Quillmark CC", std::nullopt, std::nullopt, {}},
  };
  for (const row& r : rows) {
    host_.new_document(host::unit_metric, host::machine_mill);
    const auto properties = host_.document()->CustomProperties();
    if (r.standard) properties->Add(L"KBM_StandardName", L"Standard", host::property_text, _variant_t(*r.standard));
    if (r.condition)
      properties->Add(L"KBM_PartMaterialConditionName", L"Condition", host::property_text, _variant_t(*r.condition));
    // Counting boxes from here keeps one row's messages apart from earlier rows.
    const std::size_t before = boxes_.requests().size();
    run();
    const std::vector<std::string> lines = imported_lines();
    ASSERT_GE(lines.size(), 8u);
    // Without a material line, the header's next line moves up to the seventh place, so that place
    // then holds the machine-name line.
    const std::vector<std::string> expected_seventh{r.line.value_or("MachineName:\"\"")};
    EXPECT_EQ(std::vector<std::string>{lines[6]}, expected_seventh);
    std::vector<std::wstring> shown;
    for (std::size_t i = before; i < boxes_.requests().size(); ++i) shown.push_back(boxes_.requests()[i].text);
    EXPECT_EQ(shown, r.messages);
    host_.close_document();
  }
}

TEST_F(ExportToolList, AnUnsetPlaceStopsTheCommandBeforeAnythingIsWritten) {
  host_.new_document();
  add_tool({.tool_id = L"Drill #1001"});
  host_.add_operation(L"Drill", L"Drill #1001", 1);
  struct row {
    const char* variable;
    std::optional<std::string> value;
  };
  // Each variable is tried both absent and empty. Both count as not set.
  for (const row& r : {row{"QMMakeListPath", std::nullopt}, row{"QMMakeListPath", ""},
                       row{"QMEspritInstallPath", std::nullopt}, row{"QMEspritInstallPath", ""}}) {
    const std::size_t before = boxes_.requests().size();
    {
      // The scoped variable changes only for this run and is restored after it.
      testing::environment_variable unset(r.variable, r.value);
      run();
    }
    ASSERT_EQ(boxes_.requests().size(), before + 1) << r.variable;
    EXPECT_EQ(boxes_.requests().back().text,
              L"Enviorementvariable :" + platform::text::utf8_to_wide(r.variable) + L" not set!");
    EXPECT_FALSE(std::filesystem::exists(list_file()));
    // An empty folder joined with the file name would point at the root, which must stay
    // untouched.
    EXPECT_FALSE(std::filesystem::exists("/QMEspritList.tls")) << "nothing is written at the root";
    EXPECT_FALSE(import_started());
  }
}

TEST_F(ExportToolList, AMissingImportProgramIsShownAfterTheListIsWritten) {
  // The list is written before the program is checked, so the file ends with its "Tools:" line
  // even though nothing imports it.
  std::filesystem::remove(program());
  host_.new_document();
  run();
  EXPECT_EQ(written_lines().back(), "Tools:");
  EXPECT_EQ(testing::texts_of(boxes_), std::vector<std::wstring>{L"the following file/folder does not exist: " +
                                                                 platform::file::path_to_text(program())});
}

TEST_F(ExportToolList, AnotherStationsTurnInTheFolderIsWaitedForWithinTheBound) {
  host_.new_document();
  add_tool({.tool_id = L"Drill #1001", .number = 12});
  host_.add_operation(L"Drill", L"Drill #1001", 1);
  // With a wait of 0, the command does not wait for a held turn and reports it at once.
  configure(L"ToolListWaitSeconds", L"0");
  // Another station's command holds the shared folder's turn: its list waits there for its import.
  const std::filesystem::path turn = exchange_ / "QMEspritList.tls.lock";
  std::optional<platform::file::file_lock> other;
  // A zero wait takes the turn immediately. The remove ending deletes the lock file when the lock
  // ends.
  other.emplace(turn, std::chrono::milliseconds(0), platform::file::lock_file_end::remove);
  ASSERT_EQ(other->error(), platform::win32::success);
  // This stands for the other station's list, still waiting to be read by its import.
  testing::write_file(list_file(), "the other station's list\r\n", std::filesystem::perms::owner_all);

  run();
  EXPECT_EQ(testing::texts_of(boxes_),
            std::vector<std::wstring>{
                L"another tool list was still being imported from this folder; this one was not sent: " +
                platform::file::path_to_text(exchange_)});
  // The command must not overwrite a list that another station's import has yet to read.
  EXPECT_EQ(testing::read_file(list_file()), "the other station's list\r\n");
  EXPECT_FALSE(import_started());

  // That import has ended and taken its list away: now this station's list goes.
  std::filesystem::remove(list_file());
  other.reset();
  run();
  // Still the one box from the first run: the second run adds none.
  EXPECT_EQ(boxes_.requests().size(), 1u);
  EXPECT_EQ(imported_tool_lines(), std::vector<std::string>{"1001;;12;0;;1;1;1;1"});
  // The command's own turn file is removed as well, so the folder is left clean.
  EXPECT_FALSE(std::filesystem::exists(turn)) << "the turn's file goes with the turn";
}

// Anyone who may write in the shared folder may put something else than a file at the turn's
// name. The command stops at once, whatever the wait, with a message that names it: no list is
// sent, and the thing stays for a person to remove.
TEST_F(ExportToolList, WhatIsNoFileAtTheTurnsNameStopsTheCommandAndIsNamed) {
  host_.new_document();
  add_tool({.tool_id = L"Drill #1001", .number = 12});
  host_.add_operation(L"Drill", L"Drill #1001", 1);
  const std::filesystem::path turn = exchange_ / "QMEspritList.tls.lock";
  // A target outside the exchange folder shows whether the command writes through a link.
  const std::filesystem::path elsewhere = host_.folder() / "a file of another folder";
  struct test_case {
    const char* what;
    std::function<void()> make;
  };
  const test_case cases[] = {
      {"a link that points nowhere", [&] { std::filesystem::create_symlink(exchange_ / "gone", turn); }},
      {"a link to a file",
       [&] {
         testing::write_file(elsewhere, "kept", std::filesystem::perms::owner_all);
         std::filesystem::create_symlink(elsewhere, turn);
       }},
      {"a folder", [&] { std::filesystem::create_directory(turn); }},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    // A command that waits for a turn that never comes does not end: the watchdog ends it then. Its
    // checks run where the command ran, and their failures show above.
    const int command = platform::test_support::run_in_child_at_most(60, [&] {
      run();
      EXPECT_EQ(testing::texts_of(boxes_),
                std::vector<std::wstring>{L"the tool-list file could not be written: " +
                                          platform::file::path_to_text(turn) + L"\nAccess is denied."});
      return ::testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(command, 0) << "200: the command did not end";
    EXPECT_FALSE(import_started());
    EXPECT_FALSE(std::filesystem::exists(list_file()));
    // symlink_status is used because a link that points nowhere would not count as existing with
    // plain status.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(turn))) << "left where it stands";
    // Only the link-to-file case creates this file. Its content must be what the test wrote, not a
    // list.
    if (std::filesystem::exists(elsewhere)) {
      EXPECT_EQ(testing::read_file(elsewhere), "kept");
    }
    // Both are cleared so that the next case can create its own thing at the turn's name.
    std::filesystem::remove(turn);
    std::filesystem::remove(elsewhere);
  }
}

TEST_F(ExportToolList, AnyWaitSettingSendsTheListWhileTheFolderIsFree) {
  host_.new_document();
  add_tool({.tool_id = L"Drill #1001", .number = 12});
  host_.add_operation(L"Drill", L"Drill #1001", 1);
  // Not a number, below 0, beyond any clock, blanks around: none keeps the list back.
  for (const wchar_t* wait : {L"abc", L"-5", L"99999999999999999", L" 3 "}) {
    SCOPED_TRACE(platform::text::wide_to_utf8(wait));
    configure(L"ToolListWaitSeconds", wait);
    // Without this, an import started in an earlier round would make this round's check pass.
    std::filesystem::remove(program().string() + ".args");
    run();
    EXPECT_TRUE(testing::texts_of(boxes_).empty());
    EXPECT_TRUE(import_started());
  }
}

TEST_F(ExportToolList, AListThatCannotBeWrittenWholeIsNeverHandedToTheImport) {
  host_.new_document();
  // A folder that does not exist, and a folder in the place of the file, which the finished list
  // cannot replace.
  const std::filesystem::path missing = exchange_ / "missing";
  for (const std::filesystem::path& folder : {missing, exchange_}) {
    testing::environment_variable exchange("QMMakeListPath", folder.string());
    // In the exchange folder a directory takes the list file's name, so the finished list cannot
    // be moved into place.
    if (folder == exchange_) std::filesystem::create_directory(list_file());
    const std::size_t before = boxes_.requests().size();
    run();
    ASSERT_EQ(boxes_.requests().size(), before + 1);
    const std::wstring text = boxes_.requests().back().text;
    // A missing folder fails the turn first, and the turn's file is named.
    const std::wstring expected_start =
        L"the tool-list file could not be written: " +
        platform::file::path_to_text(folder / (folder == missing ? "QMEspritList.tls.lock" : "QMEspritList.tls")) +
        L"\n";
    EXPECT_TRUE(text.starts_with(expected_start)) << platform::text::wide_to_utf8(text);
    EXPECT_GT(text.size(), expected_start.size()) << "with the reason";
    EXPECT_FALSE(import_started());
  }
  // The only entry left is the directory this test made, so no partly written or temporary list
  // remains.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(exchange_), {}), 1) << "no temporary file stays";
}

// The document with the operations the host cannot give.
class document_without_operations final : public platform::com::object<document_without_operations, host::IDocument> {
 public:
  // The wrapper holds the host's real document and forwards every call to it except Operations.
  explicit document_without_operations(com_ptr<host::IDocument> real) : real_(std::move(real)) {}
  host::cookie Advise(host::IDocumentEvents* sink) override { return real_->Advise(sink); }
  void Unadvise(host::cookie which) override { real_->Unadvise(which); }
  std::wstring Name() override { return real_->Name(); }
  com_ptr<host::ITools> Tools() override { return real_->Tools(); }
  com_ptr<host::ISimulation> Simulation() override { return real_->Simulation(); }
  com_ptr<host::ILatheSetup> LatheSetup() override { return real_->LatheSetup(); }
  com_ptr<host::IMillSetup> MillSetup() override { return real_->MillSetup(); }
  long MachineType() override { return real_->MachineType(); }
  long SetupKind() override { return real_->SetupKind(); }
  long UnitCode() override { return real_->UnitCode(); }
  com_ptr<host::ICustomProperties> CustomProperties() override { return real_->CustomProperties(); }
  // Every call throws a COM error with this description, which later shows in the command's
  // message.
  com_ptr<host::IItems<host::IOperation>> Operations() override {
    throw platform::_com_error(platform::E_FAIL, std::wstring(L"camhost"), std::wstring(L"The operations are locked."));
  }
  bool IsToolUsed(const com_ptr<host::ITool>& tool) override { return real_->IsToolUsed(tool); }
  void Refresh(const _variant_t& what, const _variant_t& how) override { real_->Refresh(what, how); }
  com_ptr<host::IGraphicPoint> GetPoint(double x, double y, double z) override { return real_->GetPoint(x, y, z); }
  com_ptr<host::IGraphicSegments> Segments() override { return real_->Segments(); }
  com_ptr<host::IGraphicArcs> Arcs() override { return real_->Arcs(); }
  com_ptr<host::ILayer> ActiveLayer() override { return real_->ActiveLayer(); }

 private:
  // Owned reference to the wrapped document. All forwarded calls go through it.
  com_ptr<host::IDocument> real_;
};

TEST_F(ExportToolList, AFailingReadEndsTheCommandUnlessTheMaterialStandardIsSet) {
  host_.new_document(host::unit_metric, host::machine_mill);
  add_tool({.tool_id = L"Drill #1001"});
  // The wrapper is passed explicitly below, so the command reads operations from it and not from
  // the host.
  const auto document = platform::com::make_object<document_without_operations>(host_.document());
  // This earlier list must survive a failed run unchanged.
  testing::write_file(list_file(), "the last list\r\n", std::filesystem::perms::owner_all);

  // Without a material standard a failure ends the command: the last list stays as it was.
  addin::ExportToolList(state_, document);
  EXPECT_EQ(testing::texts_of(boxes_),
            std::vector<std::wstring>{L"the tool-list file could not be written: " +
                                      platform::file::path_to_text(list_file()) + L"\nThe operations are locked."});
  EXPECT_EQ(testing::read_file(list_file()), "the last list\r\n");
  EXPECT_FALSE(import_started());

  // With one, the failing step is skipped and the rest of the list goes to the import.
  set_material(L"Quillmark CC", L"C45 {4711}");
  addin::ExportToolList(state_, document);
  // Still the single box from the first call: the skipped step reports nothing.
  EXPECT_EQ(boxes_.requests().size(), 1u);
  // The tool lines come from operations, so without them the list ends at "Tools:".
  EXPECT_EQ(imported_lines().back(), "Tools:");
}

TEST_F(ExportToolList, AHeaderIdentifierThatIsNoNumberIsShownBeforeAnythingIsWritten) {
  host_.new_document();
  const struct {
    const wchar_t* key;
    const wchar_t* value;
  } cases[] = {{L"ToolListsIdent", L"abc"}, {L"MachineNr", L"CustomSetting10"}, {L"ToolListsNCP", L"12x"}};
  for (const auto& c : cases) {
    configure(c.key, c.value);
    const std::size_t before = boxes_.requests().size();
    // S_OK means the command showed the error in its own box and did not pass it back to the host.
    EXPECT_EQ(testing::error_of([&] { run(); }), platform::S_OK) << c.key << ": the command reports it itself";
    ASSERT_EQ(boxes_.requests().size(), before + 1) << c.key << ": one box, not even the variables were read";
    EXPECT_EQ(boxes_.requests().back().text,
              L"the following setting in QMEsprit.cfg is not a whole number: " + std::wstring(c.key) + L"=" + c.value);
    EXPECT_EQ(boxes_.requests().back().caption, L"QMEsprit");
    EXPECT_FALSE(std::filesystem::exists(list_file())) << c.key;
    // A whole-number value is restored so that the next case fails only on its own key.
    configure(c.key, L"328");
  }
}

TEST_F(ExportToolList, WithoutADocumentTheHostHearsOfIt) {
  // With no document, the error goes back to the host as a run-time error and no box is shown.
  EXPECT_EQ(testing::error_of([&] { run(); }),
            platform::run_time_error_hresult(platform::run_time_error::object_not_set));
  EXPECT_TRUE(testing::texts_of(boxes_).empty());
  EXPECT_FALSE(std::filesystem::exists(list_file()));
}

TEST_F(ExportToolList, OtherIdentifiersFillTheHeader) {
  // 1591 is CustomSettingStr1 and 2505 the machine's X origin, a real number with "."
  configure(L"ToolListsIdent", L"1591");
  configure(L"MachineNr", L"2505");
  configure(L"ToolListsNCP", L"380");
  host_.new_document(host::unit_metric, host::machine_mill);
  const auto setup = host_.document()->MillSetup();
  // Expected as "4711.3": the final ".nc" is cut off as a file extension would be.
  invoke_put(setup.get(), L"CustomSettingStr1", {_variant_t(L"4711.3.nc")});
  const auto definition = platform::com::variant_object<platform::com::IDispatch>(
      platform::com::invoke(setup.get(), L"CustomMachineDefinition"));
  // Expected in the header as "-12.25", written as the number itself.
  invoke_put(definition.get(), L"MachineOriginX", {_variant_t(-12.25)});
  run();
  const std::vector<std::string> lines = imported_lines();
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(lines[3], "ToolListsIdent:\"4711.3\"");
  EXPECT_EQ(lines[8], "MachineNr:\"-12.25\"");
  // The value for setting 380 is expected as "0" here.
  EXPECT_EQ(lines[10], "ToolListsNCP:\"0\"");
}

}  // namespace
}  // namespace addin
