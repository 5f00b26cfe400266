// The picker's start and run, from the command line to the port application or the message box.
#include "picker/run/run.h"

#include <fstream>

#include "picker/run/headless_windows.h"
#include "picker/tests/picker_test_support.h"
#include "picker/tests/recording_views.h"
#include "platform/process/process.h"
#include "platform/process/tests/test_support.h"
#include "platform/window/message_box.h"

namespace qmte::testing {
namespace {

namespace fs = std::filesystem;
namespace window = platform::window;
namespace process = platform::process;
using namespace platform::process::test_support;
using platform::registry::hive_id;

// Every test gets the resource file, an executable port script and a data path. The fixture's
// recorders capture each started process and each message box.
class RunTest : public picker_database {
 protected:
  RunTest() {
    // The shipped resource file is placed next to the program so the run finds its texts; one test
    // below overwrites it.
    fs::copy_file(shipped_resources::file(), program_ / "QM-ToolExport.res.xml");
    write_file(program_ / "port", "#!/bin/sh\n", executable);
    registry_scope::put_text(hive_id::current_user, L"Software\\Harlund\\Quillmark", L"QMDataPath", L"/srv/qmdata");
  }

  // The program name, database folder and port name come first and the test's arguments follow. A
  // repeated option overrides the earlier one, as the missing-database test shows.
  int run(std::vector<std::string> arguments, platform::window::modal_kit& dialogs) {
    arguments.insert(arguments.begin(),
                     {"QM-ToolExport", "--QuillmarkAppPath", folder_.string(), "--PortName", "port"});
    ProgramSettings settings;
    return qmte::Run({arguments, program_ / "QM-ToolExport"}, settings, dialogs);
  }
  // The default dialogs are the headless kit, which cannot show windows.
  int run(std::vector<std::string> arguments) { return run(std::move(arguments), headless_); }

  // The one box the run showed: its text; the caption and icon are always those of an error.
  std::wstring box() const {
    // Fails the test unless exactly one box was shown, and returns empty when there was none
    // rather than indexing into an empty list.
    EXPECT_EQ(boxes_.requests().size(), 1u);
    if (boxes_.requests().empty()) return {};
    EXPECT_EQ(boxes_.requests()[0].caption, L"Error");
    EXPECT_EQ(boxes_.requests()[0].style, window::MB_OK | window::MB_ICONERROR);
    return boxes_.requests()[0].text;
  }

  temp_folder program_;
  platform::window::headless_modal_kit headless_ = headless_windows();
  process::recording_runner runner_;
  // The override installs runner_ for the fixture's lifetime. It is declared after runner_, so it
  // is built after the runner and destroyed before it; sink_ does the same for boxes_.
  process::runner_override runner_scope_{runner_};
  window::recording_sink boxes_;
  window::scoped_message_sink sink_{boxes_};
};

TEST_F(RunTest, WithAModeTheExportRunsWithoutAWindow) {
  // A known tool hands the port application its full path followed by the mode arguments, and Run
  // returns 2. No box is shown.
  EXPECT_EQ(run({"/T", "1001"}), 2);
  ASSERT_EQ(runner_.requests().size(), 1u);
  EXPECT_EQ(runner_.requests()[0].argv, (process::argument_vector{(program_ / "port").string(), "/T", "1001"}));
  EXPECT_TRUE(boxes_.requests().empty());
  EXPECT_TRUE(logs_.app_has("Started as: QM-ToolExport --QuillmarkAppPath "));
  // A failed version lookup is only logged and does not stop the export.
  EXPECT_TRUE(logs_.app_has("Can't get QM-ToolExport version. Error: LastError: [2]"));
  EXPECT_TRUE(logs_.app_has("OS version: "));
}

TEST_F(RunTest, WithoutAModeAndWithoutWindowsItEndsWithAMessage) {
  // Without a mode and without windows, the run shows one box, starts nothing and returns 0.
  EXPECT_EQ(run({}), 0);
  EXPECT_EQ(box(),
            L"The tool picker cannot show its dialogs here. Start it with Tool, List or Machine and a number "
            L"to export without them.");
  EXPECT_TRUE(runner_.requests().empty());
}

// Without windows no picker can take the place of a number the database lacks: the start says so
// and exports nothing; an unknown tool list is handed on as it is with windows.
TEST_F(RunTest, WithoutWindowsAnUnknownNumberIsTold) {
  struct test_case {
    std::vector<std::string> arguments;
    std::wstring text;  // empty: no box, the number goes to the port application
  };
  const test_case cases[] = {
      {{"/T", "9999"},
       L"The database has no tool 9999, and no dialog can be shown here to choose one. Nothing was exported."},
      {{"/M", "9999"},
       L"The database has no machine 9999, and no dialog can be shown here to choose one. Nothing was exported."},
      {{"/L", "9999"}, L""},
      {{"/T", "9999", "--ResourceCulture", "de"},
       L"Die Datenbank hat kein Werkzeug 9999, und hier kann kein Dialog zur Auswahl gezeigt werden. Es wurde "
       L"nichts exportiert."},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    // Fresh recorders replace the fixture's for each case, so every case's boxes and processes are
    // counted on their own.
    window::recording_sink boxes;
    window::scoped_message_sink sink(boxes);
    process::recording_runner runner;
    process::runner_override runner_scope(runner);
    // A refused number and a list handed on both end the run with 2.
    EXPECT_EQ(run(c.arguments), 2);
    if (c.text.empty()) {
      EXPECT_TRUE(boxes.requests().empty());
      ASSERT_EQ(runner.requests().size(), 1u);
      EXPECT_EQ(runner.requests()[0].argv, (process::argument_vector{(program_ / "port").string(), "/L", "9999"}));
      continue;
    }
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, c.text);
    EXPECT_EQ(boxes.requests()[0].caption, L"Error");
    EXPECT_TRUE(runner.requests().empty());
  }
  // The log line is checked after the loop, because logs_ collects the lines from every case.
  EXPECT_TRUE(logs_.app_has("Can not find tool nr 9999 : no dialog can be shown"));
}

TEST_F(RunTest, WithWindowsTheMainWindowRuns) {
  scripted_kit windows;
  // With no scripts, the main presenter only initialises, close is never called, and the kit
  // returns 0.
  EXPECT_EQ(run({"--StartMode", "t"}, windows), 0);
  EXPECT_TRUE(boxes_.requests().empty());
  EXPECT_TRUE(runner_.requests().empty());
}

TEST_F(RunTest, AWrongPasswordIsToldAndNeverLogged) {
  // Refused credentials show one box and start nothing. The provider's error code is logged, and
  // the echoed command line masks the password, which no log line may contain.
  EXPECT_EQ(run({"/T", "1001", "--QuillmarkUserName", "Admin", "--QuillmarkUserPass", "Geheim"}), 0);
  EXPECT_EQ(box(), L"The Quillmark database refused the user name or the password.");
  EXPECT_TRUE(logs_.app_has("Can't open connection. Error: "));
  EXPECT_TRUE(logs_.app_has("(0x80040e4d)"));
  EXPECT_TRUE(logs_.app_has("--QuillmarkUserPass ****"));
  for (const auto& line : logs_.app()) EXPECT_EQ(line.find("Geheim"), std::string::npos) << line;
  EXPECT_TRUE(runner_.requests().empty());
}

TEST_F(RunTest, AMissingDatabaseShowsTheProvidersText) {
  // The repeated database option overrides the folder run put first. The box then carries the
  // provider's own text, not the credentials sentence.
  EXPECT_EQ(run({"/T", "1001", "--QuillmarkAppPath", (folder_ / "elsewhere").string()}), 0);
  const std::wstring text = box();
  EXPECT_FALSE(text.empty());
  EXPECT_NE(text, L"The Quillmark database refused the user name or the password.");
}

TEST_F(RunTest, OptionErrorsEndTheRunWithTheirMessage) {
  struct test_case {
    std::vector<std::string> arguments;
    std::string config;
    std::wstring text;  // the beginning of the box's text
  };
  const test_case cases[] = {
      {{"--tool", "1"}, "", L"Unknown option: "},
      {{"/T"}, "", L"The command line cannot be read."},
      {{}, "no equals sign\n", L"The configuration file QM-ToolExport.cfg holds a line that cannot be read."},
      {{"/T", "x"}, "", L"Invalid option: "},
      {{"/L", "1", "/M", "1"}, "", L"Only one of the options Tool, List and Machine may be given."},
      {{"/?"}, "", L"Command line options:"},
  };
  for (const test_case& c : cases) {
    // The configuration file is rewritten for every case; an empty string leaves it empty.
    std::ofstream(program_ / "QM-ToolExport.cfg", std::ios::trunc) << c.config;
    window::recording_sink boxes;
    window::scoped_message_sink sink(boxes);
    // Option errors, and also the "/?" help text, return 0 with one box captioned "Error".
    EXPECT_EQ(run(c.arguments), 0);
    ASSERT_EQ(boxes.requests().size(), 1u) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(boxes.requests()[0].caption, L"Error");
    // rfind with position 0 matches only at the start, so the box text is checked to begin with
    // the expected text.
    EXPECT_EQ(boxes.requests()[0].text.rfind(c.text, 0), 0u) << log_text(boxes.requests()[0].text);
  }
  EXPECT_TRUE(runner_.requests().empty());
}

// Texts whose resource file cannot be read are English sentences, never keys or empty boxes.
TEST_F(RunTest, AnUnreadableResourceFileStillShowsSentences) {
  // The truncated XML cannot be parsed, yet every box still starts with the expected English
  // sentence.
  std::ofstream(program_ / "QM-ToolExport.res.xml", std::ios::trunc) << "<resources><resource lang=\"en\">";
  struct test_case {
    std::vector<std::string> arguments;
    std::wstring text;  // the beginning of the box's text
  };
  const test_case cases[] = {
      {{"--tool", "1"}, L"Unknown option: "},
      {{"/T"}, L"The command line cannot be read."},
      {{"/T", "1001", "--QuillmarkUserName", "Admin", "--QuillmarkUserPass", "Geheim"},
       L"The Quillmark database refused the user name or the password."},
  };
  for (const test_case& c : cases) {
    window::recording_sink boxes;
    window::scoped_message_sink sink(boxes);
    EXPECT_EQ(run(c.arguments), 0);
    ASSERT_EQ(boxes.requests().size(), 1u) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(boxes.requests()[0].text.rfind(c.text, 0), 0u) << log_text(boxes.requests()[0].text);
  }
}

TEST_F(RunTest, WithoutAPortApplicationNothingStarts) {
  ProgramSettings settings;
  // Run is called directly, without the run helper's arguments, so no port name is given and the
  // refusal reaches the box before anything starts.
  EXPECT_EQ(qmte::Run({{"QM-ToolExport", "/T", "1001"}, program_ / "QM-ToolExport"}, settings, headless_), 0);
  EXPECT_EQ(box(), L"No application defined for parameter \"PortName\"");
  EXPECT_TRUE(runner_.requests().empty());
}

}  // namespace
}  // namespace qmte::testing
