// The export program's entry: the commands it runs, option failures and help in the error dialog,
// failures of every kind reported instead of fatal, and no password in the log.
#include "export/frame/program_entry.h"

#include <gtest/gtest.h>

#include "export/frame/tests/frame_fixture.h"
#include "export/frame/tests/recording_window.h"
#include "foundation/errors/checked_retcode.h"
#include "platform/com/com_error.h"

namespace qmesprit {
namespace {

using arguments = std::vector<std::string>;
using testing::recording_window;

// Fixture that calls run_program in-process with a recording window and a settings object it owns,
// so each test can read the exit status, the dialog results and the log lines that frame_test
// gathers.
class ProgramEntryTest : public testing::frame_test {
 protected:
  // The program's exit status.
  int run(const arguments& options, const export_run& export_run) {
    // The first element stands for argv[0], a program path inside the fixture's folder, so the
    // options that follow it are parsed as on a command line.
    arguments all{(folder() / "QM-Esprit-Interface").string()};
    all.insert(all.end(), options.begin(), options.end());
    // The fixture's window and settings are passed by reference, and the tests read both after
    // this returns.
    return run_program(all, window_, settings_, export_run);
  }
  int run(const arguments& options, int status = status_completed) {
    // Replaces the export with a stub that counts its calls and sets the run's status, so a test
    // can steer the exit status without a database; the empty unique_ptr hands back no
    // output_folder_turn.
    return run(options, [this, status](app_settings& settings) {
      ++exports_;
      settings.export_status = status;
      return std::unique_ptr<output_folder_turn>();
    });
  }

  app_settings settings_;
  recording_window window_;
  int exports_ = 0;
};

TEST_F(ProgramEntryTest, AnExportCommandRunsTheExportAndReports) {
  // "/T 4711" must end up in settings_.number as 4711, with the stub run exactly once.
  run({"/T", "4711"});
  EXPECT_EQ(exports_, 1);
  EXPECT_EQ(settings_.number, 4711);
  EXPECT_EQ(window_.title(), L"QM-Esprit-Interface");
  EXPECT_TRUE(window_.shown);
  ASSERT_EQ(window_.results.size(), 1u);
  EXPECT_EQ(window_.results[0].caption, L"QM-Esprit-Interface");
  ASSERT_FALSE(logged().empty());
  // The first log line is the start record and the last is "Finished." with a blank line, so the
  // log is framed at both ends.
  EXPECT_TRUE(logged().front().starts_with("[app] Started as: "));
  EXPECT_TRUE(logged_line_starting("[app] OS version: "));
  EXPECT_TRUE(logged_line_starting("[DEBUG] Win32GUI initialized"));
  EXPECT_EQ(logged().back(), "[app] Finished.\n\n");
}

// A script that runs the program learns from its exit status whether the export completed.
TEST_F(ProgramEntryTest, TheExitStatusSaysWhetherTheExportCompleted) {
  struct test_case {
    const char* what;
    int status;
    int exit_status;
  };
  // Warnings still count as completed, so only status_failed makes the exit status 1.
  const test_case cases[] = {
      {"completed", status_completed, 0},
      {"completed with warnings", status_warnings, 0},
      {"failed", status_failed, 1},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from fresh settings, so the previous case's export_status cannot carry
    // over.
    settings_ = app_settings();
    EXPECT_EQ(run({"/T", "1"}, c.status), c.exit_status);
  }
}

TEST_F(ProgramEntryTest, TheConfigCommandExportsNothingAndShowsNoResult) {
  // "/q" keeps the window hidden, but in both cases no result dialog appears, and the check after
  // the loop shows the export stub never ran.
  for (bool quiet : {false, true}) {
    window_ = recording_window();
    settings_ = app_settings();
    EXPECT_EQ(run(quiet ? arguments{"/Config", "/q"} : arguments{"/Config"}), 0);
    EXPECT_EQ(window_.shown, !quiet);
    EXPECT_TRUE(window_.results.empty());
  }
  EXPECT_EQ(exports_, 0);
}

TEST_F(ProgramEntryTest, OptionFailuresAndHelpEndTheProgramInTheErrorDialog) {
  struct test_case {
    arguments options;
    const wchar_t* message;
  };
  // Without a resource file the texts are English, never the keys.
  const test_case cases[] = {
      {{"/?", "/q"}, L"Usage: QM-Esprit-Interface command [options]\n\nCommands (exactly one):\n"},
      {{"/q"}, L"Give exactly one command: /T, /L or /M with a number, /Config or /?."},
      {{"/T", "1", "/OutputPath", "/no/such/folder"},
       L"The output directory (OutputPath or QMESPRITExportPath) does not exist."},
      {{"/T", "x"}, nullptr},  // the option library's own text
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.options.front());
    window_ = recording_window();
    settings_ = app_settings();
    // Every case, including help "/?", ends with status 1 before any export, and the error dialog
    // is shown even with "/q".
    EXPECT_EQ(run(c.options), 1) << "the program ended before an export";
    EXPECT_TRUE(window_.shown);
    ASSERT_EQ(window_.results.size(), 1u);
    EXPECT_EQ(window_.results[0].caption, L"Error");
    // A null message leaves the text to the option library, so for that case only the check below,
    // that the message is not empty, applies.
    if (c.message) {
      EXPECT_TRUE(window_.results[0].message.starts_with(c.message))
          << platform::text::wide_to_utf8(window_.results[0].message);
    }
    EXPECT_FALSE(window_.results[0].message.empty());
    EXPECT_EQ(logged().back(), "[app] Finished.\n\n");
  }
  EXPECT_EQ(exports_, 0);
}

TEST_F(ProgramEntryTest, FailuresOfEveryKindAreReportedNotFatal) {
  struct test_case {
    std::function<void()> raise;
    const wchar_t* message_start;
  };
  // Each case throws a different kind of value from inside the export, and the expected prefix
  // shows how that kind is rendered: E_FAIL's code in brackets for a COM error, after "HRESULT:"
  // for an hresult_retcode, the Win32 code 5 for access_denied, what() for a std::exception, and a
  // fixed text for a thrown int.
  const test_case cases[] = {
      {[] { throw platform::_com_error(platform::E_FAIL, L"ADODB.Connection", L"no database"); },
       L"COM Error [80004005]"},
      {[] { throw ucl::win32_retcode(platform::win32::access_denied, false); }, L"LastError: [5] "},
      {[] { throw ucl::hresult_retcode(platform::E_FAIL, false); }, L"HRESULT: 80004005"},
      {[] { throw std::runtime_error("disk full"); }, L"disk full"},
      {[] { throw 42; }, L"The program ended with a failure of unknown kind."},
  };
  for (const test_case& c : cases) {
    // The case's index in the array identifies it in failure output.
    SCOPED_TRACE(&c - cases);
    window_ = recording_window();
    settings_ = app_settings();
    EXPECT_EQ(run({"/T", "1"},
                  [&](app_settings&) {
                    c.raise();
                    return std::unique_ptr<output_folder_turn>();
                  }),
              1);
    ASSERT_EQ(window_.results.size(), 1u);
    EXPECT_TRUE(window_.results[0].message.starts_with(c.message_start))
        << platform::text::wide_to_utf8(window_.results[0].message);
    EXPECT_EQ(window_.results[0].caption, L"Error");
    // Even after a throw, the program reaches its closing log line.
    EXPECT_EQ(logged().back(), "[app] Finished.\n\n");
  }
}

TEST_F(ProgramEntryTest, NoPasswordReachesTheLog) {
  // The password is given once as "/Name value" and once as "--Name=value"; neither spelling may
  // reach any log line, while the start line is still logged.
  run({"/T", "1", "/QuillmarkUserPass", "s3cret-1"});
  // Fresh settings let the second run parse only its own options.
  settings_ = app_settings();
  run({"/T", "1", "--QuillmarkUserPass=s3cret-2"});
  for (const std::string& message : logged()) {
    EXPECT_EQ(message.find("s3cret"), std::string::npos) << message;
  }
  EXPECT_TRUE(logged_line_starting("[app] Started as: "));
}

}  // namespace
}  // namespace qmesprit
