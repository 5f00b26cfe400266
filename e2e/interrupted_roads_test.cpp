// "Tool from Quillmark" and its export, ended or failing while the export puts its pair of files in
// place: a picker killed then leaves the export folder to its export until that export has ended,
// an export killed at any step leaves a whole pair of one run or no tool file, and an earlier file
// that cannot be put back after a failed step is kept and named.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <future>
#include <optional>
#include <string>

#include "e2e/workstation.h"
#include "platform/process/tests/test_support.h"
#include "platform/testing/call_faults.h"

namespace e2e {
namespace {

using platform::process::test_support::read_file;
using platform::test_support::call_fault;
using platform::test_support::call_fault_action;
using platform::test_support::call_fault_variables;
using variables = std::vector<std::pair<std::string, std::string>>;

const std::string tool_file_name = "QM-Esprit-Export.csv";
const std::string cutting_data_file_name = "QM-Esprit-KB-Integration.csv";

// A fault at the steps with which the export puts its two files in place.
call_fault at_the_pair(call_fault_action action, int at, std::string calls = "rename,link,unlink") {
  call_fault fault;
  fault.names = {tool_file_name, cutting_data_file_name};
  fault.action = action;
  fault.at = at;
  fault.calls = std::move(calls);
  return fault;
}

// Whether a process other than `except` has the file open, as /proc lists every process's open files.
bool another_process_has_open(const fs::path& file, const std::string& except) {
  std::error_code unreadable;
  for (fs::directory_iterator process("/proc", unreadable), end; !unreadable && process != end;
       process.increment(unreadable)) {
    const std::string number = process->path().filename().string();
    if (number.find_first_not_of("0123456789") != std::string::npos || number == except) continue;
    std::error_code gone;
    for (fs::directory_iterator fd(process->path() / "fd", gone); !gone && fd != end; fd.increment(gone)) {
      std::error_code not_a_file;
      if (fs::equivalent(fd->path(), file, not_a_file)) return true;
    }
  }
  return false;
}

// Road A's picker is killed while the export it started puts its pair in place (held there by the
// test); the add-in finds no tool file and ends. Road B, started on the same export folder then,
// waits for A's export, which still holds the folder's turn, and imports its own pair once that
// export has ended.
TEST(InterruptedRoads, APickerKilledWhileItsExportCommitsLeavesTheFolderToThatExport) {
  workstation w;
  const fs::path picker = w.install() / "QM-ToolExport";
  const fs::path gate = w.root() / "A's export may go on";
  const fs::path reached = fs::path(gate) += ".reached";
  const fs::path b_started = w.root() / "B started";
  const fs::path lock = w.exported() / (tool_file_name + ".lock");
  call_fault hold = at_the_pair(call_fault_action::pause, 1, "rename");
  hold.gate = gate;
  // Road A's picker: the real one, its export held where it puts its pair in place; once it is held
  // there, the picker is killed.
  std::string road_a_picker = "env";
  for (const auto& [name, value] : call_fault_variables(hold)) {
    road_a_picker += ' ';
    road_a_picker += shell_quoted(name + "=" + value);
  }
  road_a_picker += ' ';
  road_a_picker += shell_quoted(picker.string());
  road_a_picker += " &\npicker=$!\ni=0; while [ ! -e ";
  road_a_picker += shell_quoted(reached.string());
  road_a_picker += " ] && [ $i -lt 12000 ]; do sleep 0.01; i=$((i+1)); done\nkill -9 $picker\n";
  install_picker_script(w.root() / "install A", road_a_picker);
  install_picker_script(w.root() / "install B", "touch " + shell_quoted(b_started.string()) + "\nexec " +
                                                    shell_quoted(picker.string()) + " /M 2\n");

  const run_result road_a = w.tool_from_quillmark("A", "mill");
  EXPECT_EQ(road_a.exit_code, 0) << road_a.messages;
  expect_in(road_a.messages, {"| File not found " + (w.exported() / tool_file_name).string()});
  expect_in(road_a.report, {"Tools: 0"});
  const std::string held_export = read_file(reached);
  EXPECT_FALSE(held_export.empty()) << "road A's export is held where it puts its pair in place";
  // A second name of the lock file as road A left it, which names that file whatever happens to
  // the first.
  const fs::path a_left = w.root() / "lock file road A left";
  std::error_code not_there;
  fs::create_hard_link(lock, a_left, not_there);
  EXPECT_FALSE(not_there) << "the lock file stays while road A's export holds the folder";

  auto b = std::async(std::launch::async, [&] { return w.tool_from_quillmark("B", "lathe"); });
  // Road B waits, the lock file open, or its picker has started.
  EXPECT_TRUE(comes_true_within(std::chrono::seconds(120), [&] {
    return fs::exists(b_started) || (!not_there && another_process_has_open(a_left, held_export));
  }));
  const bool b_started_beside_a = fs::exists(b_started);
  std::ofstream(gate) << "";
  const run_result road_b = b.get();

  EXPECT_FALSE(b_started_beside_a) << "road B's picker started while road A's export still held the folder";
  EXPECT_EQ(road_b.exit_code, 0) << road_b.messages;
  expect_in(road_b.report, {"Tools: 5", "#2001", "#2005"});
  EXPECT_EQ(road_b.report.find("#100"), std::string::npos) << road_b.report;
  EXPECT_EQ(cutter_materials(road_b.report), (std::vector<std::string>{"2001", "2002", "2003", "2004", "2005"}));
  EXPECT_EQ(count_of(road_b.report, "tblSpeedFeedData:"), 6u) << road_b.report;
  EXPECT_FALSE(fs::exists(lock)) << "road B, the last holder, removed the lock file";
}

// The export's pair of one machine, as an export that nothing stopped writes it.
struct export_pair {
  std::string tool_file;
  std::string cutting_data;
  bool operator==(const export_pair&) const = default;
};

class InterruptedExport : public ::testing::Test {
 protected:
  // The export of machine `machine` into the export folder, as the picker starts it.
  answered_run export_machine(int machine, const variables& faults = {}) const {
    return w_.run_answered("QM-Esprit-Interface", {"/M", std::to_string(machine)}, faults);
  }
  std::optional<std::string> content(const std::string& name) const {
    const fs::path file = w_.exported() / name;
    if (!fs::is_regular_file(file)) return std::nullopt;
    return read_file(file);
  }
  export_pair pair_in_folder() const {
    return {content(tool_file_name).value_or(""), content(cutting_data_file_name).value_or("")};
  }
  // The export folder holding only the pair.
  void put(const export_pair& pair) const {
    for (const auto& entry : fs::directory_iterator(w_.exported())) fs::remove_all(entry.path());
    std::ofstream(w_.exported() / tool_file_name, std::ios::binary) << pair.tool_file;
    std::ofstream(w_.exported() / cutting_data_file_name, std::ios::binary) << pair.cutting_data;
  }
  export_pair exported_pair(int machine) const {
    const answered_run run = export_machine(machine);
    EXPECT_EQ(run.exit_code, 0) << run.messages;
    return pair_in_folder();
  }

  workstation w_;
};

// An export killed on entering any step with which it puts its pair in place (the old tool file
// leaving its name, the cutting data going in, the tool file going in, what is cleared after)
// leaves the pair of the run before, no tool file, or its own pair: never a tool file beside
// another run's cutting data.
TEST_F(InterruptedExport, AnExportKilledAtAnyStepOfItsCommitLeavesAWholePairOrNoToolFile) {
  const export_pair old_pair = exported_pair(1);
  const export_pair new_pair = exported_pair(2);
  ASSERT_NE(old_pair.tool_file, new_pair.tool_file);
  ASSERT_NE(old_pair.cutting_data, new_pair.cutting_data);
  int killed = 0;
  for (int step = 1;; ++step) {
    SCOPED_TRACE("killed on entering step " + std::to_string(step));
    put(old_pair);
    const answered_run run = export_machine(2, call_fault_variables(at_the_pair(call_fault_action::kill, step)));
    if (run.exit_code != 128 + SIGKILL) {
      EXPECT_EQ(run.exit_code, 0) << run.messages;
      EXPECT_EQ(pair_in_folder(), new_pair) << "the export that nothing stopped";
      break;
    }
    ++killed;
    if (!content(tool_file_name)) continue;
    const export_pair found = pair_in_folder();
    EXPECT_TRUE(found == old_pair || found == new_pair) << "a tool file beside another run's cutting data:\n"
                                                        << found.tool_file << "\n"
                                                        << found.cutting_data;
  }
  EXPECT_GE(killed, 4) << "the export was killed at each of its steps";
}

// Where the tool file cannot take its name and putting the earlier cutting-data file back fails
// too (every rename failing from the tool file's on, as on a failing share), the export says so,
// leaves no tool file, and names the places where the earlier files are kept.
TEST_F(InterruptedExport, AnEarlierFileThatCannotBePutBackIsKeptAndNamed) {
  const export_pair old_pair = exported_pair(1);
  put(old_pair);
  // Its renames: the old tool file aside, the cutting data in, the tool file in, the way back.
  call_fault failing = at_the_pair(call_fault_action::fail, 3, "rename");
  failing.and_later = true;
  const answered_run run = export_machine(2, call_fault_variables(failing));
  EXPECT_EQ(run.exit_code, 1) << run.messages;
  expect_in(run.messages, {"| Export failed with error:",
                           "| Cannot write to the export file " + (w_.exported() / tool_file_name).string()});
  EXPECT_FALSE(content(tool_file_name)) << "no tool file";
  for (const auto& [name, old_content] :
       {std::pair(cutting_data_file_name, old_pair.cutting_data), std::pair(tool_file_name, old_pair.tool_file)}) {
    SCOPED_TRACE(name);
    const std::string said =
        "The earlier file " + (w_.exported() / name).string() + " could not be put back; it is kept as ";
    const std::size_t at = run.messages.find(said);
    ASSERT_NE(at, std::string::npos) << run.messages;
    const std::string rest = run.messages.substr(at + said.size());
    const fs::path place = rest.substr(0, rest.find(".\n"));
    EXPECT_EQ(place.parent_path(), w_.exported());
    EXPECT_TRUE(place.filename().string().starts_with(name + ".") && place.extension() == ".kept") << place;
    EXPECT_EQ(read_file(place), old_content);
  }
}

}  // namespace
}  // namespace e2e
