// The swappable runner: what callers' tests see instead of real programs, and the log form of an
// argument vector.
#include <gtest/gtest.h>

#include "platform/process/process.h"
#include "platform/process/tests/test_support.h"

namespace platform::process {
namespace {

using namespace test_support;

const std::string child = QM_PROCESS_TEST_CHILD;

TEST(RecordingRunner, RecordsWhatWouldHaveBeenStartedAndStartsNothing) {
  temp_folder folder;
  const auto out = folder / "args";
  recording_runner recorder;
  {
    // While installed, both free start functions reach the recorder; leaving this scope brings
    // back the system runner.
    runner_override installed(recorder);
    EXPECT_EQ(&current_runner(), &recorder);
    run_and_wait({child, "args", out.string(), "/T 7"}, in_folder(folder.path()));
    start_detached({"vec.bat", "/shapes/T7.dxf"}, with_variables({{"A", "1"}}));
  }
  EXPECT_EQ(&current_runner(), &system_runner());
  // The child would have written out had it really run.
  EXPECT_FALSE(fs::exists(out));

  ASSERT_EQ(recorder.requests().size(), 2u);
  const auto& waited = recorder.requests()[0];
  EXPECT_EQ(waited.argv, (argument_vector{child, "args", out.string(), "/T 7"}));
  // in_folder fills working_directory and with_variables fills environment, which is how each
  // request's options are checked.
  EXPECT_EQ(waited.options.working_directory, folder.path());
  EXPECT_FALSE(waited.detached);
  const auto& detached = recorder.requests()[1];
  EXPECT_EQ(detached.argv, (argument_vector{"vec.bat", "/shapes/T7.dxf"}));
  EXPECT_EQ(detached.options.environment, (std::vector<std::pair<std::string, std::string>>{{"A", "1"}}));
  EXPECT_TRUE(detached.detached);
}

TEST(RecordingRunner, AnswersWithScriptedResultsThenWithASuccessfulRun) {
  recording_runner recorder;
  // Scripted answers are used once each in order: the failure with code 2, carrying the system's
  // text for it, then exit code 9; later starts get the defaults.
  recorder.script(failed_start(2));
  recorder.script(started_run(9));
  runner_override installed(recorder);

  const auto first = run_and_wait({"QMxTShape", "/T", "1"});
  EXPECT_FALSE(first.started);
  EXPECT_EQ(first.error, 2u);
  EXPECT_EQ(first.error_text, "The system cannot find the file specified.\r\n");
  EXPECT_EQ(run_and_wait({"QMxTShape", "/T", "2"}).exit_code, 9);
  const auto later = run_and_wait({"QMxTShape", "/T", "3"});
  EXPECT_TRUE(later.started);
  EXPECT_EQ(later.exit_code, 0);
  // The default for a detached start has no exit code, since nothing waits for it.
  const auto detached = start_detached({"vec.bat"});
  EXPECT_TRUE(detached.started);
  EXPECT_FALSE(detached.exit_code.has_value());
}

TEST(RunnerOverride, NestedOverridesComeBackInOrder) {
  recording_runner outer, inner;
  runner_override outer_installed(outer);
  {
    runner_override inner_installed(inner);
    // The inner override remembered the outer one, so after it ends b goes to outer, not to the
    // system runner.
    run_and_wait({"a"});
  }
  run_and_wait({"b"});
  ASSERT_EQ(inner.requests().size(), 1u);
  EXPECT_EQ(inner.requests()[0].argv.front(), "a");
  ASSERT_EQ(outer.requests().size(), 1u);
  EXPECT_EQ(outer.requests()[0].argv.front(), "b");
}

TEST(DisplayCommandLine, JoinsThePiecesWithBlanksUnquoted) {
  struct row {
    argument_vector argv;
    std::string line;
  };
  // Pieces are joined with one blank each and never quoted, so an empty piece leaves two blanks in
  // a row and a blank inside a piece cannot be told from a separator.
  const row rows[] = {
      {{}, ""},
      {{"/opt/qm/QMxTShape"}, "/opt/qm/QMxTShape"},
      {{"/opt/qm/QMxTShape", "/T", "12", "/P", "/home/u/my shapes", "/GEO"},
       "/opt/qm/QMxTShape /T 12 /P /home/u/my shapes /GEO"},
      {{"prog", "", "x"}, "prog  x"},
  };
  for (const auto& [argv, line] : rows) EXPECT_EQ(display_command_line(argv), line);
}

// The value after an option named Pass is replaced by four asterisks whether the option starts
// with --, - or /, in any case, or carries its value after =; a bare trailing option, a longer
// name, argv[0] and a word without a prefix are left alone.
TEST(DisplayCommandLine, MasksTheSecretOptionsValueInEverySpelling) {
  struct row {
    argument_vector argv;
    std::string line;
  };
  // clang-format off
  const row rows[] = {
      {{"prog", "--Pass", "s3cret", "/T", "1"}, "prog --Pass **** /T 1"},
      {{"prog", "-pass", "s3cret"}, "prog -pass ****"},
      {{"prog", "/PASS", "s3cret"}, "prog /PASS ****"},
      {{"prog", "--Pass=s3cret"}, "prog --Pass=****"},
      {{"prog", "--Pass"}, "prog --Pass"},                         // no value to hide
      {{"prog", "--Passage", "x"}, "prog --Passage x"},            // another option
      {{"--Pass", "x"}, "--Pass x"},                                // argv[0] is the program
      {{"prog", "Pass", "x"}, "prog Pass x"},                       // not written as an option
  };
  // clang-format on
  for (const auto& [argv, line] : rows) EXPECT_EQ(display_command_line_masked(argv, "Pass"), line);
}

}  // namespace
}  // namespace platform::process
