// What follows an export: the result message and caption by status, quiet runs, the post-process
// command run without a shell, the file copied after it without overwriting, and fatal errors.
#include "export/frame/run_report.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "export/frame/tests/frame_fixture.h"
#include "export/frame/tests/log_fixture.h"
#include "export/frame/tests/recording_window.h"
#include "platform/file/file_lock.h"
#include "platform/file/path_text.h"
#include "platform/process/process.h"

namespace qmesprit {
namespace {

namespace fs = std::filesystem;
using testing::recording_window;

// An export that ends as told.
export_run ending_with(int status, int tools, std::wstring warnings = L"", std::wstring error = L"") {
  // Each call fills the settings as a finished export would and returns an empty turn, so the
  // report runs without holding any output folder. The strings are captured by value, so they
  // outlive the call to ending_with.
  return [=](app_settings& settings) {
    settings.export_status = status;
    settings.tool_count = tools;
    settings.warnings << warnings;
    settings.error_text = error;
    return std::unique_ptr<output_folder_turn>();
  };
}

// Every test drives run_export_and_report against these members and then reads what the window
// got, what the runner was asked and what the log holds.
class RunReportTest : public testing::frame_test {
 protected:
  void report(const export_run& run) { run_export_and_report(settings_, window_, run); }
  // Gives the last message shown, or "(none)" when no result reached the window, so a failed
  // starts_with check prints something readable.
  std::wstring shown_message() const { return window_.results.empty() ? L"(none)" : window_.results.back().message; }
  // A copy-file setting as the option reader completes it: beside the program and in the output.
  void copy_setting(const std::string& name) {
    settings_.copy_file = name;
    settings_.copy_source = make_folder("program") / name;
    settings_.copy_target = make_folder("output") / name;
  }

  app_settings settings_;
  recording_window window_;
  platform::process::recording_runner runner_;
  // Declared after runner_, so it is built after the runner it installs and destroyed before it.
  platform::process::runner_override runner_scope_{runner_};
};

TEST_F(RunReportTest, TheResultMessageAndCaptionFollowTheStatus) {
  struct test_case {
    int status;
    bool quiet;
    std::wstring warnings, error;
    std::wstring message;
    const wchar_t* caption;  // nullptr: no dialog
  };
  // A clean run is shown with the program's caption unless quiet. Warnings and failures are shown
  // even in a quiet run. A failure's message puts the collected warnings before the error text.
  const test_case cases[] = {
      {status_completed, false, L"", L"", L"2 tool(s) exported\n\nExport completed successfully",
       L"QM-Esprit-Interface"},
      {status_completed, true, L"", L"", L"2 tool(s) exported\n\nExport completed successfully", nullptr},
      {status_warnings, true, L"Tool 5 was not exported: no cutter\n", L"",
       L"2 tool(s) exported\n\nExport completed with warnings:\n\nTool 5 was not exported: no cutter\n", L"Warning"},
      {status_failed, true, L"one warning\n", L"COM Error [80004005]",
       L"2 tool(s) exported\n\nExport failed with error:\n\none warning\nCOM Error [80004005]", L"Error"},
  };
  for (const test_case& c : cases) {
    // The pointer difference is the case's index, so a failure names which case broke.
    SCOPED_TRACE(&c - cases);
    settings_ = app_settings();
    settings_.quiet_mode = c.quiet;
    // Assigning a fresh window clears shown, results and while_showing, so the case only sees its
    // own result.
    window_ = recording_window();
    report(ending_with(c.status, 2, c.warnings, c.error));
    EXPECT_EQ(window_.shown, c.caption != nullptr);
    if (c.caption) {
      ASSERT_EQ(window_.results.size(), 1u);
      EXPECT_EQ(window_.results[0].message, c.message);
      EXPECT_EQ(window_.results[0].caption, c.caption);
      EXPECT_EQ(window_.results[0].icon_id, program_icon_id);
    } else {
      EXPECT_TRUE(window_.results.empty());
    }
    // The result is logged whether or not it is shown, quiet cases included.
    EXPECT_TRUE(
        logged_line_starting("[app] Completed with result: \n" + platform::text::wide_to_utf8(c.message) + "\n"));
  }
}

TEST_F(RunReportTest, AQuietCleanRunLogsItsResultAndShowsNothing) {
  settings_.quiet_mode = true;
  report(ending_with(status_completed, 0));
  const std::vector<std::string> expected{
      "[app] Export completed. Elapsed time: 0",
      "[app] Completed with result: \n0 tool(s) exported\n\nExport completed successfully\n",
      "[app] Quiet clean complete"};
  // A quiet clean run logs exactly these three lines in this order and nothing else.
  EXPECT_EQ(logged(), expected);
  EXPECT_FALSE(window_.shown);
}

TEST_F(RunReportTest, ThePostProcessCommandRunsWithoutAShellAfterACompletedExport) {
  // The quoted path keeps its space, the quoted argument becomes one word, and "$HOME;x" must
  // reach the program unchanged. That proves the command is split into words and never passed to a
  // shell.
  settings_.post_process_cmd = "\"/opt/post tools/post\" --in \"a b\" $HOME;x";
  for (int status : {status_completed, status_warnings, status_failed}) {
    report(ending_with(status, 1));
  }
  // Three runs share runner_; only the completed and warnings runs asked for the command.
  ASSERT_EQ(runner_.requests().size(), 2u);  // not after the failed export
  EXPECT_EQ(runner_.requests()[0].argv, (std::vector<std::string>{"/opt/post tools/post", "--in", "a b", "$HOME;x"}));
  EXPECT_FALSE(runner_.requests()[0].detached);
}

TEST_F(RunReportTest, APostProcessCommandThatCannotStartIsShownEvenInAQuietRun) {
  settings_.quiet_mode = true;
  settings_.post_process_cmd = "/opt/none/post now";
  // The next start fails with file_not_found. The error is put before the result, and the status
  // is raised to warnings, so a quiet run still shows it.
  runner_.script(platform::process::failed_start(platform::win32::file_not_found));
  report(ending_with(status_completed, 3));
  EXPECT_EQ(settings_.export_status, status_warnings);
  EXPECT_EQ(shown_message(),
            L"ERROR: cannot execute post-process:\n /opt/none/post now \n\n3 tool(s) exported\n\n"
            L"Export completed with warnings:\n\n");
  EXPECT_EQ(window_.results.at(0).caption, L"Warning");
}

TEST_F(RunReportTest, APostProcessStartThatRaisesIsReported) {
  // A runner whose start throws. The report must turn the exception into an error at the top of
  // the result instead of letting it escape.
  struct raising_runner : platform::process::runner {
    platform::process::start_result run_and_wait(const platform::process::argument_vector&,
                                                 const platform::process::start_options&) override {
      throw std::runtime_error("no processes left");
    }
    platform::process::start_result start_detached(const platform::process::argument_vector& argv,
                                                   const platform::process::start_options& options) override {
      return run_and_wait(argv, options);
    }
  } raising;
  platform::process::runner_override scope(raising);
  settings_.post_process_cmd = "post";
  report(ending_with(status_completed, 1));
  EXPECT_TRUE(shown_message().starts_with(L"ERROR: Running post-process command failed!\n\n1 tool(s) exported"));
  EXPECT_EQ(settings_.export_status, status_warnings);
}

TEST_F(RunReportTest, TheCopyWaitsForThePostProcessCommand) {
  // The real runner is needed here: the source file only exists once the shell has slept and
  // written it. "done\n" in the target proves the copy waited for the command to end.
  platform::process::runner_override real(platform::process::system_runner());
  copy_setting("made-by-post.txt");
  settings_.post_process_cmd = "/bin/sh -c \"sleep 0.2; echo done > '" + settings_.copy_source.string() + "'\"";
  report(ending_with(status_completed, 1));
  EXPECT_EQ(testing::read_text(settings_.copy_target), "done\n");
  EXPECT_EQ(settings_.export_status, status_completed);
}

// The export's turn of its output folder lasts through the steps after it: the post-process
// command that reads the pair and the copy into the folder run before another export or import
// can replace the pair, and the turn ends before the result waits for a person.
TEST_F(RunReportTest, TheStepsAfterTheExportRunInItsFoldersTurn) {
  platform::process::runner_override real(platform::process::system_runner());
  copy_setting("copied.txt");
  std::ofstream(settings_.copy_source) << "copy";
  // The export file sits in the copy's output folder, so lock_file_of names that folder's turn
  // lock.
  settings_.export_file_path = settings_.copy_target.parent_path() / "QM-Esprit-Export.csv";
  const fs::path lock = platform::file::lock_file_of(settings_.export_file_path);
  const fs::path seen = folder() / "seen by the post-process";
  // flock -n fails at once if the lock is taken. The file then records whether the turn was still
  // held while the post-process ran.
  settings_.post_process_cmd = "/bin/sh -c \"if flock -n '" + lock.string() +
                               "' true; then echo free; else echo held; fi > '" + seen.string() + "'\"";
  // Starts true so the test also fails if while_showing is never called.
  bool held_while_shown = true;
  // Runs inside show_result. A zero-wait lock succeeds only if the export's turn already ended
  // before the result was shown.
  window_.while_showing = [&] {
    held_while_shown =
        platform::file::file_lock(lock, std::chrono::milliseconds(0)).error() != platform::win32::success;
  };
  // Unlike ending_with, this run returns a real turn built from the settings. The report keeps it
  // alive through the post-process command and the copy.
  report([](app_settings& settings) {
    auto turn = std::make_unique<output_folder_turn>(settings);
    settings.export_status = status_completed;
    return turn;
  });
  // "held" shows the post-process ran inside the folder's turn; the copied content shows the copy
  // ran as well.
  EXPECT_EQ(testing::read_text(seen), "held\n");
  EXPECT_EQ(testing::read_text(settings_.copy_target), "copy");
  ASSERT_EQ(window_.results.size(), 1u);
  EXPECT_FALSE(held_while_shown);
}

TEST_F(RunReportTest, TheCopyNeverOverwritesAndReportsAFailure) {
  struct test_case {
    const char* what;
    const char* source;  // content, or nullptr for no source file
    const char* target;  // content before, or nullptr for none
    const char* after;   // target content after, or nullptr for none
    bool warning;
  };
  // An existing target is left as it was, and a missing source copies nothing. The status stays
  // completed in all three cases.
  const test_case cases[] = {
      {"copied", "new", nullptr, "new", false},
      {"kept", "new", "old", "old", false},
      {"no source", nullptr, nullptr, nullptr, false},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    settings_ = app_settings();
    // The case name becomes the file name, so the cases never share files.
    copy_setting(std::string(c.what) + ".txt");
    if (c.source) std::ofstream(settings_.copy_source) << c.source;
    if (c.target) std::ofstream(settings_.copy_target) << c.target;
    report(ending_with(status_completed, 1));
    EXPECT_EQ(fs::exists(settings_.copy_target), c.after != nullptr);
    if (c.after) {
      EXPECT_EQ(testing::read_text(settings_.copy_target), c.after);
    }
    EXPECT_EQ(settings_.export_status, status_completed);
  }

  settings_ = app_settings();
  copy_setting("failing.txt");
  std::ofstream(settings_.copy_source) << "x";
  // The target's folder does not exist, so the copy fails. The status becomes warnings, and the
  // message names both paths followed by the reason.
  settings_.copy_target = folder() / "missing-folder" / "failing.txt";
  report(ending_with(status_completed, 1));
  EXPECT_EQ(settings_.export_status, status_warnings);
  EXPECT_TRUE(shown_message().starts_with(L"ERROR: cannot copy '" +
                                          platform::file::path_to_text(settings_.copy_source) + L"' to '" +
                                          platform::file::path_to_text(settings_.copy_target) + L"': "))
      << platform::text::wide_to_utf8(shown_message());
  EXPECT_EQ(window_.results.back().caption, L"Warning");
}

TEST_F(RunReportTest, AFatalErrorIsShownCaptionedErrorEvenInAQuietRun) {
  settings_.quiet_mode = true;
  // A fatal error bypasses quiet mode: the window is shown with caption Error, and only the fatal
  // line is logged.
  report_fatal_error(L"err_use_command", window_);
  EXPECT_TRUE(window_.shown);
  ASSERT_EQ(window_.results.size(), 1u);
  EXPECT_EQ(window_.results[0].message, L"err_use_command");
  EXPECT_EQ(window_.results[0].caption, L"Error");
  EXPECT_EQ(logged(), std::vector<std::string>{"[app] Fatal error: err_use_command"});
}

}  // namespace
}  // namespace qmesprit
