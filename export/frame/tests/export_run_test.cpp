// The export run on the demo database: the files of each mode, shapes made or missed, the transfer
// marks a tool gets only when all its rows are written, old files kept until the end, failures.
#include "export/frame/export_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <sstream>
#include <thread>

#include <boost/algorithm/string/trim.hpp>

#include "export/frame/tests/demo_db_fixture.h"
#include "export/frame/tests/log_fixture.h"
#include "export/rules/tables/table_builder.h"
#include "export/rules/tables/system_tables.h"
#include "platform/file/file_lock.h"
#include "platform/file/path_text.h"
#include "platform/process/process.h"
#include "platform/process/tests/test_support.h"
#include "platform/testing/small_file_system.h"
#include "platform/testing/temp_folder.h"

namespace qmesprit {
namespace {

namespace fs = std::filesystem;
using platform::_variant_t;

// The lines of a file that are rows, not header lines.
std::vector<std::string> rows_of(const fs::path& file) {
  std::vector<std::string> rows;
  std::istringstream lines(testing::read_text(file));
  for (std::string line; std::getline(lines, line);)
    if (!line.starts_with("*") && !line.starts_with("FileVersion")) rows.push_back(line);
  return rows;
}

// The tool number of each tool row: its ToolID (third value) ends with " #<number>".
std::vector<int> tool_numbers_of(const std::vector<std::string>& rows) {
  std::vector<int> numbers;
  for (const std::string& row : rows) {
    std::size_t start = 0;
    for (int skip = 0; skip < 2; ++skip) start = row.find(';', start) + 1;
    const std::string id = row.substr(start, row.find(';', start) - start);
    numbers.push_back(std::stoi(id.substr(id.rfind('#') + 1)));
  }
  return numbers;
}

// Stands in for the shape generator: records each start and, as the generator does, writes the
// tool's shape file "<value of /P>/<prefix><tool>.dxf" (or ".geo") - except for the tools it is
// told to fail. `while_running` sees each start while the run waits for it.
class shape_writing_runner : public platform::process::recording_runner {
 public:
  platform::process::start_result run_and_wait(const platform::process::argument_vector& argv,
                                               const platform::process::start_options& options) override {
    const auto result = recording_runner::run_and_wait(argv, options);
    if (while_running) while_running(argv);
    const auto value_of = [&](std::string_view name) {
      const auto found = std::find(argv.begin(), argv.end(), name);
      return found != argv.end() && found + 1 != argv.end() ? *(found + 1) : std::string();
    };
    const std::string tool = value_of("/T");
    const std::string prefix = boost::algorithm::trim_copy(value_of("/Prefix"));
    const bool geo = std::find(argv.begin(), argv.end(), "/GEO") != argv.end();
    if (result.started && std::find(failing.begin(), failing.end(), std::stoi(tool)) == failing.end())
      std::ofstream(fs::path(value_of("/P")) / (prefix + tool + (geo ? ".geo" : ".dxf"))) << "shape";
    return result;
  }

  std::vector<int> failing;
  std::function<void(const platform::process::argument_vector&)> while_running;
};

class ExportRunTest : public testing::demo_db_test {
 protected:
  ExportRunTest() { start_afresh(); }

  // A new demo database and settings that name it and the output folder, shapes skipped.
  void start_afresh() {
    settings_ = app_settings();
    build();
    const fs::path out = make_folder("out");
    settings_.export_file_path = out / "QM-Esprit-Export.csv";
    settings_.kb_file_path = out / "QM-Esprit-KB-Integration.csv";
    settings_.skip_shape_gen = true;
    settings_.shape_dir = out;
    settings_.shape_args = {"/P", out.string()};
  }

  // The run's turn of the output folder, which it hands on, ends with the call.
  void run(int mode, long number, const export_definitions::table_rules& rules = rules::build_system_tables) {
    run_holding_turn(mode, number, rules);
  }
  std::unique_ptr<output_folder_turn> run_holding_turn(
      int mode, long number, const export_definitions::table_rules& rules = rules::build_system_tables) {
    settings_.mode = mode;
    settings_.number = number;
    return run_export(settings_, rules);
  }
  void enable_shapes() {
    settings_.skip_shape_gen = false;
    settings_.shape_app_path = make_file("QMxTShape", "#!/bin/sh\n");
  }

  std::vector<int> exported_tools() const { return tool_numbers_of(rows_of(settings_.export_file_path)); }
  std::size_t kb_rows() const { return rows_of(settings_.kb_file_path).size(); }
  // The tool numbers the shape generator was started for.
  std::vector<int> shaped_tools() const {
    std::vector<int> tools;
    for (const auto& request : runner_.requests()) tools.push_back(std::stoi(request.argv.at(2)));
    return tools;
  }
  std::vector<int> marked_tools() {
    const auto marks =
        open_recordset(L"SELECT ToolNr FROM ZURazuvo WHERE CamID = 4 AND Transferred <> 0 ORDER BY ToolNr", connect());
    return numbers(*marks, L"ToolNr");
  }
  std::wstring warnings() const { return settings_.warnings.str(); }

  // Every file of the output folder.
  std::set<std::string> output_files() const {
    return platform::test_support::names_in(settings_.export_file_path.parent_path());
  }

  shape_writing_runner runner_;
  platform::process::runner_override runner_scope_{runner_};
};

// Rules of the test's own: the tool file names the tool, the cutting-data file the record; `more`
// adds fields that may reject a tool or stay unready.
export_definitions::table_rules small_tables(const export_definitions::table_rules& more = {}) {
  return [more](export_definitions& d) {
    using namespace rules;
    table_builder tool_file(d, d.tool_file_fields);
    tool_file.field("Tool Style", tooltype);
    tool_file.field("Operation", style);
    tool_file.field("ToolID", text(col("Tool Description")) + " #" + col("ToolNr"));
    table_builder kb(d, d.kb_integration_fields);
    kb.field("Record", col("CutDataNr"));
    table_builder(d, d.component_fields).field("HolderPos", none);  // the walk of a turning tool asks for it
    if (more) more(d);
  };
}

// The values of each row of the file.
std::size_t values_per_row(const fs::path& file) {
  const std::vector<std::string> rows = rows_of(file);
  if (rows.empty()) return 0;
  const std::size_t values = static_cast<std::size_t>(std::count(rows[0].begin(), rows[0].end(), ';'));
  for (const std::string& row : rows)
    if (static_cast<std::size_t>(std::count(row.begin(), row.end(), ';')) != values) return 0;
  return values;
}

TEST_F(ExportRunTest, EveryModeWritesItsToolsWithTheirCuttingData) {
  struct test_case {
    int mode;
    long number;
    std::vector<int> tools;
    std::size_t cutting_data;
    std::vector<int> marked;  // 1002 is marked in the demo data
  };
  const test_case cases[] = {
      {mode_tool, 1001, {1001}, 2, {1001, 1002}},
      {mode_tool_list, 2, {2001, 2002, 2003}, 4, {1002, 2001, 2002, 2003}},
      {mode_machine, 1, {1001, 1002, 1003, 1004}, 6, {1001, 1002, 1003, 1004}},
      {mode_tool_list, 99, {}, 0, {1002}},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.number);
    start_afresh();
    run(c.mode, c.number, small_tables());
    EXPECT_EQ(settings_.export_status, status_completed)
        << platform::text::wide_to_utf8(warnings() + settings_.error_text);
    EXPECT_EQ(exported_tools(), c.tools);
    EXPECT_EQ(settings_.tool_count, static_cast<int>(c.tools.size()));
    EXPECT_EQ(kb_rows(), c.cutting_data);
    EXPECT_EQ(marked_tools(), c.marked);
    EXPECT_EQ(fs::current_path(), folder());
  }
  // Without a tool both files exist and are empty.
  EXPECT_EQ(testing::read_text(settings_.export_file_path), "");
  EXPECT_EQ(testing::read_text(settings_.kb_file_path), "");
}

TEST_F(ExportRunTest, TheSystemTablesWriteRowsOfAllTheirColumns) {
  run(mode_machine, 2);
  EXPECT_EQ(settings_.export_status, status_completed)
      << platform::text::wide_to_utf8(warnings() + settings_.error_text);
  EXPECT_EQ(settings_.tool_count, 5);
  EXPECT_EQ(rows_of(settings_.export_file_path).size(), 5u);
  EXPECT_EQ(values_per_row(settings_.export_file_path), 127u);
  EXPECT_EQ(rows_of(settings_.kb_file_path).size(), 6u);
  EXPECT_EQ(values_per_row(settings_.kb_file_path), 18u);
  EXPECT_TRUE(testing::read_text(settings_.export_file_path).starts_with("*------- Quillmark-ESPRIT-Interface File"));
}

TEST_F(ExportRunTest, ToolsThatNeedAShapeGetOne) {
  struct test_case {
    int mode;
    long number;
    bool ignore_transferred_flag;
    std::vector<int> shaped;
  };
  const test_case cases[] = {
      {mode_machine, 1, true, {1001, 1002, 1003}},  // 1004 carries "/ES" in C14
      {mode_machine, 1, false, {1001, 1003}},       // 1002 is marked transferred
      {mode_tool_list, 2, true, {2001, 2003}},      // 2002 has tool type 16
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(&c - cases);
    start_afresh();
    runner_ = shape_writing_runner();
    enable_shapes();
    settings_.ignore_transferred_flag = c.ignore_transferred_flag;
    run(c.mode, c.number, small_tables());
    EXPECT_EQ(shaped_tools(), c.shaped);
    EXPECT_EQ(settings_.export_status, status_completed);
  }
  EXPECT_EQ(runner_.requests().at(0).argv,
            (std::vector<std::string>{settings_.shape_app_path.string(), "/T", "2001", "/P",
                                      settings_.export_file_path.parent_path().string()}));
}

TEST_F(ExportRunTest, AFailedShapeStartEndsTheShapesButNotTheExport) {
  enable_shapes();
  runner_.script(platform::process::failed_start(platform::win32::bad_format));
  run(mode_machine, 1, small_tables());
  EXPECT_EQ(shaped_tools(), std::vector<int>{1001});
  EXPECT_EQ(exported_tools(), (std::vector<int>{1001, 1002, 1003, 1004}));
  EXPECT_EQ(marked_tools(), (std::vector<int>{1001, 1002, 1003, 1004}));
  EXPECT_EQ(settings_.export_status, status_warnings);
  EXPECT_TRUE(warnings().starts_with(L"Error executing '")) << platform::text::wide_to_utf8(warnings());
}

// A generator that fails for a tool says so only in a box of its own; the run sees that no new
// shape file is there, warns, and leaves the tool unmarked so that a later run tries again.
TEST_F(ExportRunTest, AToolWhoseShapeWasNotMadeIsWarnedAboutAndNotMarked) {
  execute(L"UPDATE ZURazuvo SET Transferred = 0");
  enable_shapes();
  std::ofstream(settings_.shape_dir / "1001.dxf") << "from an earlier run";  // left as it was
  runner_.failing = {1001, 1003};
  run(mode_machine, 1, small_tables());
  EXPECT_EQ(shaped_tools(), (std::vector<int>{1001, 1002, 1003}));  // one failure ends no shapes
  EXPECT_EQ(exported_tools(), (std::vector<int>{1001, 1002, 1003, 1004}));
  EXPECT_EQ(settings_.tool_count, 4);
  EXPECT_EQ(marked_tools(), (std::vector<int>{1002, 1004}));  // 1004 needs no shape ("/ES")
  EXPECT_EQ(settings_.export_status, status_warnings);
  EXPECT_EQ(warnings(), L"No shape was made for tool 1001\nNo shape was made for tool 1003\n");
  EXPECT_TRUE(logged_line_starting("[app] No shape was made for tool 1001: " +
                                   (settings_.shape_dir / "1001.dxf").string() + " was not written again"));
  EXPECT_TRUE(logged_line_starting(
      "[app] No shape was made for tool 1003: " + (settings_.shape_dir / "1003.dxf").string() + " does not exist"));

  // With the mark honoured, the next run makes exactly the missing shapes.
  runner_ = shape_writing_runner();
  settings_.ignore_transferred_flag = false;
  settings_.warnings.str(L"");
  settings_.export_status = status_not_run;
  run(mode_machine, 1, small_tables());
  EXPECT_EQ(shaped_tools(), (std::vector<int>{1001, 1003}));
  EXPECT_EQ(marked_tools(), (std::vector<int>{1001, 1002, 1003, 1004}));
  EXPECT_EQ(settings_.export_status, status_completed) << platform::text::wide_to_utf8(warnings());
}

// Shape generators killed while they wrote leave temporary files that they do not look for
// themselves; a run that makes shapes clears them from the shape folder once.
TEST_F(ExportRunTest, ARunThatMakesShapesClearsTheShapeFolderOfKilledGeneratorsFiles) {
  const fs::path leftover = settings_.shape_dir / "1007.dxf.2147483646-0.tmp";
  std::ofstream(leftover) << "half a sha";
  run(mode_tool, 1001, small_tables());
  EXPECT_TRUE(fs::exists(leftover)) << "shapes skipped: the folder is not the run's business";
  enable_shapes();
  run(mode_tool, 1001, small_tables());
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_TRUE(fs::exists(settings_.shape_dir / "1001.dxf"));
}

TEST_F(ExportRunTest, TheShapeFileIsLookedForUnderThePrefixAndFormat) {
  enable_shapes();
  settings_.shape_prefix = " T ";
  settings_.shape_format = "GEO";
  settings_.shape_args = {"/P", settings_.shape_dir.string(), "/GEO", "/Prefix", " T "};
  run(mode_tool, 1001, small_tables());
  EXPECT_TRUE(fs::exists(settings_.shape_dir / "T1001.geo"));
  EXPECT_EQ(settings_.export_status, status_completed) << platform::text::wide_to_utf8(warnings());
}

// A tool is marked only once its tool row and all its cutting-data rows are written: a run that
// ends in the cutting data of tool 1003, or a rule that rejects one of its records, leaves it
// unmarked.
TEST_F(ExportRunTest, AToolWhoseCuttingDataWasNotAllWrittenIsNotMarked) {
  struct test_case {
    const char* name;
    export_definitions::table_rules kb_rule;
    int status;
    std::vector<int> marked;
  };
  using namespace rules;
  const test_case cases[] = {
      {"the run ends",
       [](export_definitions& d) {
         table_builder(d, d.kb_integration_fields).field("Late", when(int_(col("ToolNr")) != 1003), 1);
       },
       status_failed,
       {1001, 1002}},
      {"a record is rejected",
       [](export_definitions& d) {
         table_builder(d, d.kb_integration_fields)
             .field("Check", if_(int_(col("ToolNr")) == 1003, reject(text(vconst("bad cutting data"))), 1));
       },
       status_warnings,
       {1001, 1002, 1004}},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.name);
    start_afresh();
    execute(L"UPDATE ZURazuvo SET Transferred = 0");
    run(mode_machine, 1, small_tables(c.kb_rule));
    EXPECT_EQ(settings_.export_status, c.status);
    EXPECT_EQ(marked_tools(), c.marked);
    EXPECT_EQ(exported_tools().at(2), 1003);  // its tool row is written
  }
}

// The two files are written under temporary names and take the place of the old ones when the run
// ends: another run, or ESPRIT, reading them meanwhile finds the old files whole.
TEST_F(ExportRunTest, TheOldFilesStayUntilTheRunEnds) {
  std::ofstream(settings_.export_file_path) << "old tool file";
  std::ofstream(settings_.kb_file_path) << "old cutting data";
  enable_shapes();
  std::vector<std::string> seen;
  runner_.while_running = [&](const platform::process::argument_vector&) {
    seen.push_back(testing::read_text(settings_.export_file_path) + "|" + testing::read_text(settings_.kb_file_path));
  };
  run(mode_machine, 1, small_tables());
  EXPECT_EQ(seen, std::vector<std::string>(3, "old tool file|old cutting data"));
  EXPECT_EQ(exported_tools(), (std::vector<int>{1001, 1002, 1003, 1004}));
  EXPECT_EQ(kb_rows(), 6u);
  EXPECT_EQ(output_files(), (std::set<std::string>{"QM-Esprit-Export.csv", "QM-Esprit-KB-Integration.csv", "1001.dxf",
                                                   "1002.dxf", "1003.dxf"}));
}

// A disk that fills while the run writes: the file that the disk refused is not complete, and
// neither file of the pair takes the old ones' place, whichever of them filled it. The output
// folder is a small disk of three pages. The old files take two; another file takes the last one
// when the tool file is to find the disk full, else the tool file takes it and the cutting data
// find none.
TEST_F(ExportRunTest, AFileTheDiskRefusedLeavesTheOldPairInPlace) {
  const std::size_t page = platform::test_support::page_size();
  const fs::path out = settings_.export_file_path.parent_path();
  struct test_case {
    const char* what;
    bool full_from_the_start;
  };
  for (const test_case& c :
       {test_case{"the tool file fills the disk", true}, test_case{"the cutting-data file fills the disk", false}}) {
    SCOPED_TRACE(c.what);
    // The checks run where the disk is mounted, and their failures show as they happen.
    const int result = platform::test_support::run_on_small_file_system(out, 3, [&] {
      std::ofstream(settings_.export_file_path) << "old tool file";
      std::ofstream(settings_.kb_file_path) << "old cutting data";
      if (c.full_from_the_start) std::ofstream(out / "another file", std::ios::binary) << std::string(page, 'x');
      run(mode_machine, 1, small_tables());
      EXPECT_EQ(settings_.export_status, status_failed);
      // The file the disk refused, and why.
      const fs::path refused = c.full_from_the_start ? settings_.export_file_path : settings_.kb_file_path;
      EXPECT_EQ(settings_.error_text, L"Cannot write to the export file " + platform::file::path_to_text(refused) +
                                          L": There is not enough space on the disk.");
      EXPECT_EQ(testing::read_text(settings_.export_file_path), "old tool file");
      EXPECT_EQ(testing::read_text(settings_.kb_file_path), "old cutting data");
      EXPECT_EQ(output_files().size(), c.full_from_the_start ? 3u : 2u) << "no temporary file is left";
      return ::testing::Test::HasFailure() ? 1 : 0;
    });
    if (result == platform::test_support::cannot_mount)
      GTEST_SKIP() << "this system lets no test mount a file system: a full disk is shown by a size limit in "
                      "ExportWriterTest instead";
    EXPECT_EQ(result, 0) << "see the failures above (200: the child died)";
  }
}

// The two files are one result: when either cannot take its name (here a folder stands there), the
// old pair stays as it was, whichever of the two steps failed, and the run says which file and why.
TEST_F(ExportRunTest, TheTwoFilesGoInTogetherOrNotAtAll) {
  for (const bool tool_file_fails : {true, false}) {
    SCOPED_TRACE(tool_file_fails ? "the tool file cannot take its name" : "the cutting data cannot take their name");
    start_afresh();
    const fs::path failing = tool_file_fails ? settings_.export_file_path : settings_.kb_file_path;
    const fs::path other = tool_file_fails ? settings_.kb_file_path : settings_.export_file_path;
    fs::remove_all(failing);
    fs::remove_all(other);
    fs::create_directories(failing / "in the way");
    std::ofstream(other) << "the old file";
    run(mode_machine, 1, small_tables());
    EXPECT_EQ(settings_.export_status, status_failed);
    EXPECT_TRUE(
        settings_.error_text.starts_with(L"Cannot write to the export file " + platform::file::path_to_text(failing)))
        << platform::text::wide_to_utf8(settings_.error_text);
    EXPECT_EQ(testing::read_text(other), "the old file");
    EXPECT_TRUE(fs::is_directory(failing));
    EXPECT_EQ(output_files(), (std::set<std::string>{"QM-Esprit-Export.csv", "QM-Esprit-KB-Integration.csv"}))
        << "no temporary or lock file is left";
  }
}

// Exports and ESPRIT's imports that share an output folder take turns. An export that finds the
// folder held past its wait says so and changes nothing; one that finds it held waits for it; one
// started by the holder itself (the lock shared with it, as the import shares it with the picker
// and the picker with the export) goes ahead at once.
TEST_F(ExportRunTest, AnExportTakesItsTurnInTheOutputFolder) {
  const fs::path out = settings_.export_file_path.parent_path();
  const fs::path lock = platform::file::lock_file_of(settings_.export_file_path);
  const auto put_old_pair = [&] {
    std::ofstream(settings_.export_file_path) << "old tool file";
    std::ofstream(settings_.kb_file_path) << "old cutting data";
  };
  {
    SCOPED_TRACE("held past the wait");
    put_old_pair();
    const platform::file::file_lock holder(lock, std::nullopt, platform::file::lock_file_end::remove);
    settings_.export_wait_seconds = 0;
    run(mode_machine, 1, small_tables());
    EXPECT_EQ(settings_.export_status, status_failed);
    EXPECT_EQ(settings_.error_text, L"The output directory '" + platform::file::path_to_text(out) +
                                        L"' was still in use by another export or by ESPRIT's import after 0 "
                                        L"seconds; nothing was exported. Try again when it has ended.");
    EXPECT_EQ(settings_.tool_count, 0);
    EXPECT_EQ(testing::read_text(settings_.export_file_path), "old tool file");
    EXPECT_EQ(testing::read_text(settings_.kb_file_path), "old cutting data");
  }
  {
    SCOPED_TRACE("held by the export's own starter");
    start_afresh();
    put_old_pair();
    const platform::file::file_lock holder(lock, std::nullopt, platform::file::lock_file_end::remove);
    platform::process::start_options shared;
    holder.share_with(shared);
    ASSERT_EQ(shared.shared_files.size(), 1u);
    {
      const platform::process::test_support::shared_as_by_a_starter as_started(shared);
      settings_.export_wait_seconds = 0;
      run(mode_machine, 1, small_tables());
    }
    EXPECT_EQ(settings_.export_status, status_completed) << platform::text::wide_to_utf8(settings_.error_text);
    EXPECT_EQ(exported_tools(), (std::vector<int>{1001, 1002, 1003, 1004}));
    EXPECT_TRUE(fs::exists(lock)) << "the holder's lock file stays while it holds it";
  }
  {
    SCOPED_TRACE("held for a while");
    start_afresh();
    put_old_pair();
    std::promise<void> taken;
    std::thread holder([&] {
      const platform::file::file_lock held(lock, std::nullopt, platform::file::lock_file_end::remove);
      taken.set_value();
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    taken.get_future().wait();
    settings_.export_wait_seconds = 60;
    run(mode_machine, 1, small_tables());
    holder.join();
    EXPECT_EQ(settings_.export_status, status_completed) << platform::text::wide_to_utf8(settings_.error_text);
    EXPECT_EQ(kb_rows(), 6u);
  }
  EXPECT_FALSE(fs::exists(lock)) << "the folder holds no lock file between runs";

  // A completed run hands its turn on, for the steps after the export; a run that could not take
  // it has none to hand on.
  start_afresh();
  auto turn = run_holding_turn(mode_machine, 1, small_tables());
  ASSERT_NE(turn, nullptr);
  EXPECT_EQ(platform::file::file_lock(lock, std::chrono::milliseconds(0)).error(), platform::win32::sharing_violation);
  turn.reset();
  EXPECT_EQ(platform::file::file_lock(lock, std::chrono::milliseconds(0)).error(), platform::win32::success);
  const platform::file::file_lock holder(lock);
  settings_.export_wait_seconds = 0;
  EXPECT_EQ(run_holding_turn(mode_machine, 1, small_tables()), nullptr);
}

TEST_F(ExportRunTest, AToolOfSeveralRecordsIsExportedOnce) {
  // 1002 twice in list 1, and a second naming part for 1001.
  execute(
      L"INSERT INTO ToolList (ToolListNr, ToolNr, Pos, T, D, H, Revolver, OperatingTime, Station) "
      L"VALUES (1, 1002, 4, 15, 15, 15, 1, 1, 0)");
  execute(
      L"INSERT INTO Parts (ID, Nr, Descript, MaskNr, NameGiving, Cutter, Standard) "
      L"VALUES (90, 'EXT-1', 'Extension', 8, -1, 0, -1)");
  execute(
      L"INSERT INTO ToolParts (ToolNr, PartID, Pos, AdjArcVal, AdjDMVal, AdjXVal, AdjZVal, SumArcInfluence) "
      L"VALUES (1001, 90, 3, 0, 0, 0, 0, 0)");
  enable_shapes();
  run(mode_tool_list, 1, small_tables());
  EXPECT_EQ(exported_tools(), (std::vector<int>{1001, 1002, 1003}));
  EXPECT_EQ(settings_.tool_count, 3);
  EXPECT_EQ(kb_rows(), 6u);  // 2 + 3 + 1, none twice
  EXPECT_EQ(shaped_tools(), (std::vector<int>{1001, 1002, 1003}));
  EXPECT_EQ(settings_.export_status, status_completed);
  EXPECT_TRUE(logged_line_starting("[DEBUG] Tool 1001 was exported from an earlier record"));
  EXPECT_TRUE(logged_line_starting("[DEBUG] Tool 1002 was exported from an earlier record"));
  // 1002's two components in each walk and its three cutting-data records, each once.
  const std::vector<std::string> lines = logged();
  EXPECT_EQ(std::count_if(
                lines.begin(), lines.end(),
                [](const std::string& line) { return line.starts_with("[DEBUG]   Analyzing record: ToolNr = 1002;"); }),
            7);
}

TEST_F(ExportRunTest, ARejectedToolIsSkippedWithAWarning) {
  run(mode_machine, 1, small_tables([](export_definitions& d) {
        using namespace rules;
        table_builder(d, d.tool_check_fields)
            .field("Check", when(int_(col("ToolNr")) == 1003), reject(text(vconst("no cutting part"))));
      }));
  EXPECT_EQ(exported_tools(), (std::vector<int>{1001, 1002, 1004}));
  EXPECT_EQ(settings_.tool_count, 3);
  EXPECT_EQ(kb_rows(), 5u);  // 1003's one record is not written
  EXPECT_EQ(marked_tools(), (std::vector<int>{1001, 1002, 1004}));
  EXPECT_EQ(settings_.export_status, status_warnings);
  EXPECT_EQ(warnings(), L"Tool 1003 was not exported: no cutting part\n");
  EXPECT_TRUE(logged_line_starting("[app] Skipped tool export: no cutting part"));
}

TEST_F(ExportRunTest, AFieldThatIsNotReadyEndsTheRun) {
  run(mode_machine, 1, small_tables([](export_definitions& d) {
        using namespace rules;
        table_builder(d, d.tool_file_fields).field("Late", when(int_(col("ToolNr")) != 1002), 1);
      }));
  EXPECT_EQ(exported_tools(), std::vector<int>{1001});
  EXPECT_EQ(settings_.tool_count, 1);
  EXPECT_EQ(kb_rows(), 2u);
  EXPECT_EQ(settings_.export_status, status_failed);
  EXPECT_EQ(settings_.error_text, L"Value not ready for Late");
  EXPECT_EQ(marked_tools(), (std::vector<int>{1001, 1002}));  // 1001's mark stays; 1002's is the demo's
  EXPECT_TRUE(logged_line_starting("[app] Error while exporting: Value not ready for Late"));
  EXPECT_EQ(fs::current_path(), folder());
  // What the failed run wrote is in place, and no temporary file is left.
  EXPECT_EQ(output_files(), (std::set<std::string>{"QM-Esprit-Export.csv", "QM-Esprit-KB-Integration.csv"}));
}

TEST_F(ExportRunTest, ADatabaseThatCannotBeOpenedFailsTheRun) {
  settings_.database_path = folder() / "db" / "missing.mde";
  run(mode_tool, 1001, small_tables());
  EXPECT_EQ(settings_.export_status, status_failed);
  EXPECT_TRUE(settings_.error_text.starts_with(L"COM Error [")) << platform::text::wide_to_utf8(settings_.error_text);
  EXPECT_EQ(settings_.tool_count, 0);
  EXPECT_EQ(fs::current_path(), folder());
}

}  // namespace
}  // namespace qmesprit
