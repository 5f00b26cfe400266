// Starting a program and waiting for it: exit codes, arguments, folder, environment, descriptors,
// and the codes of the starts that fail (for detached starts as well).
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/process/process.h"
#include "platform/process/tests/test_support.h"

namespace platform::process {
namespace {

using namespace test_support;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;
using ::testing::StartsWith;

const std::string child = QM_PROCESS_TEST_CHILD;

std::vector<std::string> split_at_nul(const std::string& text) {
  std::vector<std::string> pieces;
  std::string::size_type begin = 0;
  for (auto end = text.find('\0'); end != std::string::npos; end = text.find('\0', begin)) {
    pieces.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return pieces;
}

std::vector<std::string> child_environment(const temp_folder& folder, const start_options& options) {
  const auto out = folder / "env";
  const auto result = run_and_wait({child, "env", out.string()}, options);
  EXPECT_TRUE(result.started);
  return split_at_nul(read_file(out));
}

TEST(RunAndWait, ReportsTheExitCode) {
  struct row {
    argument_vector argv;
    int exit_code;
  };
  const row rows[] = {
      {{child, "exit", "0"}, 0},
      {{child, "exit", "3"}, 3},
      {{child, "exit", "255"}, 255},
      {{child, "signal", "15"}, 128 + 15},
  };
  for (const auto& [argv, exit_code] : rows) {
    SCOPED_TRACE(display_command_line(argv));
    const auto result = run_and_wait(argv);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.error, win32::success);
    EXPECT_EQ(result.exit_code, exit_code);
  }
}

TEST(RunAndWait, ArgumentsArriveUnchanged) {
  temp_folder folder;
  const auto out = folder / "args";
  const std::vector<std::string> pieces = {
      "/T", "12",    "/P", "/home/u/shapes", "with two  blanks", "\"quoted\"", "it's",
      "",   "$HOME", "*",  "a\\b",           "; echo no shell",  "%PATH%",     "\xC3\xA4\xE2\x82\xAC"};
  argument_vector argv = {child, "args", out.string()};
  argv.insert(argv.end(), pieces.begin(), pieces.end());

  const auto result = run_and_wait(argv);
  ASSERT_TRUE(result.started);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_THAT(split_at_nul(read_file(out)), ElementsAreArray(pieces));
}

// A caller that sets SIGPIPE or SIGXFSZ aside (every program of the system sets SIGXFSZ aside, so
// that a write past the file-size limit fails instead of ending it) does so for itself: the program
// it starts takes both signals as a program started from a shell does.
TEST(RunAndWait, TheProgramTakesSignalsAsByDefault) {
  struct sigaction ignored {};
  ignored.sa_handler = SIG_IGN;
  struct sigaction pipe_before {};
  struct sigaction size_before {};
  ::sigaction(SIGPIPE, &ignored, &pipe_before);
  ::sigaction(SIGXFSZ, &ignored, &size_before);
  temp_folder folder;
  const auto out = folder / "signals";
  const auto result = run_and_wait({child, "signals", out.string()});
  ::sigaction(SIGPIPE, &pipe_before, nullptr);
  ::sigaction(SIGXFSZ, &size_before, nullptr);
  ASSERT_TRUE(result.started);
  EXPECT_EQ(read_file(out), "default\ndefault\n");
}

TEST(RunAndWait, StartsInTheWorkingDirectory) {
  temp_folder folder;
  fs::create_directory(folder / "work dir");
  const auto out = folder / "cwd";
  const auto result = run_and_wait({child, "cwd", out.string()}, in_folder(folder / "work dir"));
  ASSERT_TRUE(result.started);
  EXPECT_EQ(fs::path(read_file(out)), fs::canonical(folder / "work dir"));
}

TEST(RunAndWait, RelativeProgramPathIsTakenFromTheCallersFolder) {
  temp_folder folder;
  fs::copy_file(child, folder / "copied child");
  fs::create_directory(folder / "elsewhere");
  current_folder inside(folder.path());
  const auto result = run_and_wait({"./copied child", "exit", "6"}, in_folder(folder / "elsewhere"));
  EXPECT_TRUE(result.started);
  EXPECT_EQ(result.exit_code, 6);
}

TEST(RunAndWait, BareNameIsFoundOnThePath) {
  environment_variable path("PATH", fs::path(child).parent_path().string());
  const auto result = run_and_wait({fs::path(child).filename().string(), "exit", "4"});
  EXPECT_TRUE(result.started);
  EXPECT_EQ(result.exit_code, 4);
}

TEST(RunAndWait, ChildInheritsTheEnvironmentWithTheExtraVariables) {
  temp_folder folder;
  environment_variable inherited("QM_PROCESS_TEST_INHERITED", "from parent");
  environment_variable replaced("QM_Process_Test_Case", "old");
  const auto environment = child_environment(
      folder, with_variables({{"QM_PROCESS_TEST_EXTRA", "value with blank"}, {"QM_PROCESS_TEST_CASE", "new"}}));

  EXPECT_THAT(environment, Contains("QM_PROCESS_TEST_INHERITED=from parent"));
  EXPECT_THAT(environment, Contains("QM_PROCESS_TEST_EXTRA=value with blank"));
  EXPECT_THAT(environment, Contains("QM_PROCESS_TEST_CASE=new"));
  EXPECT_THAT(environment, Not(Contains("QM_Process_Test_Case=old")));
  EXPECT_THAT(environment, Contains(StartsWith("PATH=")));
}

// A program's page faults are counted once it has been waited for: one that writes into a thousand
// fresh pages has a thousand faults more than one that only starts.
TEST(RunAndWait, CountsTheWaitedProgramsPageFaults) {
  const auto faults_of = [](const argument_vector& argv) {
    const long before = waited_page_faults();
    EXPECT_EQ(run_and_wait(argv).exit_code, 0);
    return waited_page_faults() - before;
  };
  const long start_only = faults_of({child, "exit", "0"});
  const long touching = faults_of({child, "touch", "1000"});
  EXPECT_GT(start_only, 0);
  // A start takes a few faults more or fewer from run to run, and a sanitizer build adds its own
  // for the touched pages' shadow: the margin takes both, yet the 1,000 touched pages counted not
  // at all (about 0) or twice (about 2,000) still fall outside it.
  const long touched = touching - start_only;
  EXPECT_GT(touched, 900);
  EXPECT_LT(touched, 1500);
}

// The largest program waited for sets the peak; every one adds its processor time.
TEST(RunAndWait, KnowsTheWaitedProgramsPeakMemoryAndProcessorTime) {
  const long pages = 20000;
  const double before = waited_processor_seconds();
  EXPECT_EQ(run_and_wait({child, "touch", std::to_string(pages)}).exit_code, 0);
  EXPECT_GT(waited_processor_seconds(), before);
  EXPECT_GE(waited_peak_memory_kb(), pages * ::sysconf(_SC_PAGESIZE) / 1024);
}

TEST(RunAndWait, VariableNameWithEqualsSignIsRefused) {
  const auto result = run_and_wait({child, "exit", "0"}, with_variables({{"A=B", "c"}}));
  EXPECT_FALSE(result.started);
  EXPECT_EQ(result.error, win32::invalid_parameter);
}

TEST(RunAndWait, ChildGetsNoDescriptorButTheStandardOnes) {
  temp_folder folder;
  const int open_file = ::open((folder / "held").c_str(), O_CREAT | O_WRONLY, 0600);  // inheritable
  ASSERT_GE(open_file, 3);
  const auto out = folder / "fds";
  const auto result = run_and_wait({child, "fds", out.string()});
  ::close(open_file);
  ASSERT_TRUE(result.started);
  EXPECT_EQ(read_file(out), "");
}

TEST(RunAndWait, ASharedFileStaysOpenInTheChildUnderItsNumberAndNoOtherDoes) {
  temp_folder folder;
  // Files of the caller below and above the shared one, inheritable or not.
  const int below = ::open((folder / "below").c_str(), O_CREAT | O_WRONLY, 0600);
  const int shared = ::open((folder / "shared").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
  const int above = ::open((folder / "above").c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_TRUE(below >= 3 && below < shared && shared < above);
  start_options options;
  options.shared_files = {shared};
  const auto out = folder / "fds";
  const auto result = run_and_wait({child, "fds", out.string()}, options);
  ASSERT_TRUE(result.started);
  EXPECT_EQ(read_file(out), std::to_string(shared) + "\n");
  EXPECT_NE(::fcntl(shared, F_GETFD) & FD_CLOEXEC, 0) << "the caller's own descriptor stays closed to other starts";

  ::close(below);
  options.shared_files = {below};
  const auto closed = run_and_wait({child, "fds", out.string()}, options);
  EXPECT_FALSE(closed.started) << "a file that is not open cannot be shared";
  EXPECT_EQ(closed.error, win32::invalid_handle);
  ::close(shared);
  ::close(above);
}

// The files a program is given are named to it, and only to it: a program started without any,
// by a program that was given some, is told of none, and a variable of the start cannot name
// others in their place.
TEST(RunAndWait, OnlyAProgramGivenSharedFilesIsToldOfThem) {
  temp_folder folder;
  const int shared = ::open((folder / "shared").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
  const int given = ::open((folder / "given").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
  ASSERT_TRUE(shared >= 3 && given >= 3);
  // The test, as a program whose own starter gave it the file `given`.
  start_options from_its_starter;
  from_its_starter.shared_files = {given};
  const shared_as_by_a_starter as_started(from_its_starter);
  const std::string variable = shared_files_variable;
  struct test_case {
    const char* what;
    std::vector<int> shared_files;
    std::vector<std::pair<std::string, std::string>> variables;
    std::optional<std::string> named;  // the variable as the program finds it; nothing: not set
    std::string told;                  // what files_shared_by_starter() gives the program
  };
  const test_case cases[] = {
      {"given a file", {shared}, {}, std::to_string(shared), std::to_string(shared) + "\n"},
      {"given none", {}, {}, std::nullopt, ""},
      {"given none, the start naming one", {}, {{variable, std::to_string(given)}}, std::nullopt, ""},
      {"given a file, the start naming another",
       {shared},
       {{variable, std::to_string(given)}},
       std::to_string(shared),
       std::to_string(shared) + "\n"},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    start_options options = with_variables(c.variables);
    options.shared_files = c.shared_files;
    const std::vector<std::string> environment = child_environment(folder, options);
    const auto entry = std::find_if(environment.begin(), environment.end(),
                                    [&](const std::string& e) { return e.starts_with(variable + "="); });
    EXPECT_EQ(entry == environment.end() ? std::nullopt : std::optional(entry->substr(variable.size() + 1)), c.named);
    const auto out = folder / "shared files";
    ASSERT_TRUE(run_and_wait({child, "shared", out.string()}, options).started);
    EXPECT_EQ(read_file(out), c.told);
  }
  ::close(shared);
  ::close(given);
}

// Starts that fail report the same code and text whether the caller waits or not.
class FailedStart : public ::testing::TestWithParam<bool> {
 protected:
  start_result start(const argument_vector& argv, const start_options& options = {}) {
    return GetParam() ? start_detached(argv, options) : run_and_wait(argv, options);
  }
  temp_folder folder;
};

TEST_P(FailedStart, ReportsTheWin32CodeAndText) {
  write_file(folder / "plain.txt", "just text\n", not_executable);
  write_file(folder / "garbage",
             "\x01\x02\x03"
             " not a program",
             executable);
  fs::create_directory(folder / "folder");
  struct row {
    std::string what;
    std::string program;
    win32_error code;
    std::string text;
  };
  const row rows[] = {
      {"missing file", (folder / "missing").string(), 2, "The system cannot find the file specified.\r\n"},
      {"missing folder on the way", (folder / "no/such/program").string(), 2,
       "The system cannot find the file specified.\r\n"},
      {"file on the way", (folder / "plain.txt/program").string(), 3, "The system cannot find the path specified.\r\n"},
      {"bare name not on the path", "qm-no-such-program-anywhere", 2, "The system cannot find the file specified.\r\n"},
      {"not executable", (folder / "plain.txt").string(), 5, "Access is denied.\r\n"},
      {"a folder", (folder / "folder").string(), 5, "Access is denied.\r\n"},
      {"no program format", (folder / "garbage").string(), 193, "%1 is not a valid Win32 application.\r\n"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const auto result = start({r.program, "exit", "0"});
    EXPECT_FALSE(result.started);
    EXPECT_EQ(result.error, r.code);
    EXPECT_EQ(result.error_text, r.text);
    EXPECT_FALSE(result.exit_code.has_value());
  }
}

TEST_P(FailedStart, MissingWorkingDirectoryIsAnInvalidDirectory) {
  const auto result = start({child, "exit", "0"}, in_folder(folder / "missing"));
  EXPECT_FALSE(result.started);
  EXPECT_EQ(result.error, 267u);
  EXPECT_EQ(result.error_text, "The directory name is invalid.\r\n");
}

TEST_P(FailedStart, EmptyArgumentVectorIsAnInvalidParameter) {
  const auto result = start({});
  EXPECT_FALSE(result.started);
  EXPECT_EQ(result.error, win32::invalid_parameter);
}

INSTANTIATE_TEST_SUITE_P(WaitedAndDetached, FailedStart, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Detached" : "Waited"; });

}  // namespace
}  // namespace platform::process
