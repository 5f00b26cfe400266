// "Tool from Quillmark" imports the pair of files that its own export wrote, whole: two host
// sessions on one export folder take turns, a folder that is not there has no turn to take, and an
// export whose pair did not go in together gives the add-in no tool and no cutting data.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <utility>

#include "e2e/workstation.h"

namespace e2e {
namespace {

using variables = std::vector<std::pair<std::string, std::string>>;

// Road A exports machine 1 into a milling document; once its export has ended (its picker still
// waits before it hands back, as a picker does while its user looks), road B starts on the same
// export folder and exports machine 2 into a lathe document. A's picker waits for B to get as far
// as it can: without turns, B's own export ends and replaces A's pair before A imports it; with
// them, B's host waits for the turn, holding the lock file open. Each road imports its own tools
// with their own cutting data; B's picker starts only once A's import has ended.
TEST(OnePair, TwoRoadsOnOneExportFolderEachImportTheirOwnPair) {
  workstation w;
  const fs::path a_exported = w.root() / "A exported";
  const fs::path b_started = w.root() / "B started";
  const fs::path b_exported = w.root() / "B exported";
  const fs::path a_saw_b = w.root() / "A saw B start";
  const fs::path picker = w.install() / "QM-ToolExport";
  // The paths both pickers' scripts use, as shell variables.
  std::string paths;
  for (const auto& [name, path] :
       {std::pair("picker", picker), std::pair("lock", w.exported() / "QM-Esprit-Export.csv.lock"),
        std::pair("a_exported", a_exported), std::pair("b_started", b_started), std::pair("b_exported", b_exported),
        std::pair("a_saw_b", a_saw_b)}) {
    paths += name;
    paths += '=';
    paths += shell_quoted(path.string());
    paths += '\n';
  }
  install_picker_script(w.root() / "install A", paths + R"sh(
"$picker"
touch "$a_exported"
# Whether another host than A's own (the parent) holds the lock file open.
b_waits() {
  for comm in /proc/[0-9]*/comm; do
    read -r name 2>/dev/null <"$comm" || continue
    pid=${comm#/proc/}
    pid=${pid%/comm}
    [ "$name" = camhost ] && [ "$pid" != "$PPID" ] || continue
    for fd in /proc/"$pid"/fd/*; do [ "$fd" -ef "$lock" ] && return 0; done
  done
  return 1
}
# A minute at most: long past B's export, and well inside B's wait for the turn (120 s).
deadline=$(($(date +%s) + 60))
until [ -e "$b_exported" ] || b_waits || [ "$(date +%s)" -ge $deadline ]; do sleep 0.01; done
if [ -e "$b_started" ]; then touch "$a_saw_b"; fi
)sh");
  install_picker_script(w.root() / "install B", paths + R"sh(
touch "$b_started"
"$picker" /M 2
touch "$b_exported"
)sh");
  auto a = std::async(std::launch::async, [&] { return w.tool_from_quillmark("A", "mill"); });
  ASSERT_TRUE(comes_true_within(std::chrono::seconds(120), [&] { return fs::exists(a_exported); }))
      << "road A's export ended";
  auto b = std::async(std::launch::async, [&] { return w.tool_from_quillmark("B", "lathe"); });
  const run_result road_a = a.get();
  const run_result road_b = b.get();

  EXPECT_EQ(road_a.exit_code, 0) << road_a.messages;
  EXPECT_EQ(road_b.exit_code, 0) << road_b.messages;
  EXPECT_FALSE(fs::exists(a_saw_b)) << "road B's picker waited for road A's import";
  expect_in(road_a.report, {"Tools: 4", "#1001", "#1004"});
  expect_in(road_b.report, {"Tools: 5", "#2001", "#2005"});
  EXPECT_EQ(road_a.report.find("#200"), std::string::npos) << road_a.report;
  EXPECT_EQ(road_b.report.find("#100"), std::string::npos) << road_b.report;
  // Each knowledge base holds the cutting data of its own road's tools only.
  EXPECT_EQ(cutter_materials(road_a.report), (std::vector<std::string>{"1001", "1002", "1003", "1004"}));
  EXPECT_EQ(cutter_materials(road_b.report), (std::vector<std::string>{"2001", "2002", "2003", "2004", "2005"}));
  EXPECT_EQ(count_of(road_a.report, "tblSpeedFeedData:"), 6u) << road_a.report;
  EXPECT_EQ(count_of(road_b.report, "tblSpeedFeedData:"), 6u) << road_b.report;
  EXPECT_FALSE(fs::exists(w.exported() / "QM-Esprit-Export.csv.lock")) << "no lock file between roads";
}

// A folder that is not there holds no pair to guard: "Tool from Quillmark" takes no turn there, the
// picker starts its export, which says that the folder does not exist, and the command finds no
// tool file.
TEST(OnePair, AnExportFolderThatIsNotThereTakesNoTurnAndTheExportSaysSo) {
  workstation w;
  const fs::path missing = w.root() / "nicht da";
  const run_result road =
      w.camhost_session("X", {"--new", "mm", "mill", "--connect", "--command", "Tool from Quillmark"},
                        variables{{"QMEspritExportPath", missing.string()}});
  EXPECT_EQ(road.exit_code, 0) << road.messages;
  expect_in(road.messages, {"| The output directory (OutputPath or QMESPRITExportPath) does not exist.",
                            "| File not found " + (missing / "QM-Esprit-Export.csv").string()});
  EXPECT_EQ(road.messages.find("could not be locked"), std::string::npos) << road.messages;
  expect_in(road.report, {"Tools: 0"});
  EXPECT_FALSE(fs::exists(missing));
}

// An export whose pair could not go in together (a folder stands at one file's name here, as a
// rename or a close that the system refuses leaves it) says that it failed and which file, and
// the add-in makes no tool and imports no cutting data, whichever of the two files was refused.
TEST(OnePair, AnExportWhosePairDidNotGoInGivesNoToolAndNoCuttingData) {
  for (const char* refused : {"QM-Esprit-KB-Integration.csv", "QM-Esprit-Export.csv"}) {
    SCOPED_TRACE(refused);
    workstation w;
    std::string script = "mkdir -p ";
    script += shell_quoted((w.exported() / refused / "in the way").string());
    script += "\nexec ";
    script += shell_quoted((w.install() / "QM-ToolExport").string());
    script += '\n';
    install_picker_script(w.root() / "install X", script);
    const run_result road = w.tool_from_quillmark("X", "mill");
    EXPECT_EQ(road.exit_code, 0) << road.messages;
    expect_in(road.messages, {"| Export failed with error:",
                              "| Cannot write to the export file " + (w.exported() / refused).string()});
    expect_in(road.report, {"Tools: 0"});
    EXPECT_EQ(road.report.find("tblSpeedFeedData:"), std::string::npos) << "no cutting data imported\n" << road.report;
  }
}

}  // namespace
}  // namespace e2e
