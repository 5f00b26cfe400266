// Two staged files committed as one result: both take their names or neither does, whichever of
// the steps fails or the process is killed at, and nothing is lost or left beside them.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/file/file.h"
#include "platform/process/process.h"
#include "platform/testing/call_faults.h"
#include "platform/testing/forked_child.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/unprivileged_child.h"

namespace platform::file {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> content_of(const fs::path& file) {
  if (!fs::is_regular_file(file)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class CommitTogether : public ::testing::Test {
 protected:
  std::set<std::string> names() const { return test_support::names_in(folder_.path()); }

  test_support::temp_folder folder_;
  // The export's pair: the cutting data go in first, the tool file, which readers look for, last.
  const fs::path first_ = folder_ / "QM-Esprit-KB-Integration.csv";
  const fs::path last_ = folder_ / "QM-Esprit-Export.csv";
};

// A step fails where a folder stands at the file's name: a file never replaces a folder.
TEST_F(CommitTogether, BothTakeTheirNamesOrNeitherDoes) {
  struct test_case {
    const char* what;
    std::optional<std::string> old_first;  // nothing: no file stood there
    bool folder_at_first;
    bool folder_at_last;
    bool committed;
    std::optional<std::string> first_after;
    std::optional<std::string> last_after;
  };
  const test_case cases[] = {
      {"both in place of old files", "old first", false, false, true, "new first", "new last"},
      {"both where none stood", std::nullopt, false, false, true, "new first", "new last"},
      {"the first step fails", std::nullopt, true, false, false, std::nullopt, "old last"},
      {"the last step fails: the old first comes back", "old first", false, true, false, "old first", std::nullopt},
      {"the last step fails where no first stood", std::nullopt, false, true, false, std::nullopt, std::nullopt},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(first_);
    fs::remove_all(last_);
    if (c.old_first) std::ofstream(first_, std::ios::binary) << *c.old_first;
    if (c.folder_at_first) fs::create_directories(first_ / "in the way");
    if (c.folder_at_last) fs::create_directories(last_ / "in the way");
    else std::ofstream(last_, std::ios::binary) << "old last";
    const std::set<std::string> before = names();
    {
      staged_file first(first_);
      staged_file last(last_);
      first.write("new first");
      last.write("new last");
      const win32_error code = commit_together(first, last);
      EXPECT_EQ(code == win32::success, c.committed) << code;
      // The failure is the file's that it befell.
      EXPECT_EQ(first.error() != win32::success, c.folder_at_first);
      EXPECT_EQ(last.error() != win32::success, c.folder_at_last);
    }
    EXPECT_EQ(content_of(first_), c.first_after);
    EXPECT_EQ(content_of(last_), c.last_after);
    std::set<std::string> expected = before;
    expected.insert({first_.filename().string(), last_.filename().string()});
    if (!c.committed && !c.old_first && !c.folder_at_first) expected.erase(first_.filename().string());
    EXPECT_EQ(names(), expected) << "no temporary file is left";
  }
}

// A file whose write failed (a size limit, as a full disk) is not complete: neither file takes its
// name, whichever of the two it was.
TEST_F(CommitTogether, AFailedWriteToEitherPutsNeitherInPlace) {
  for (const bool first_fails : {true, false}) {
    SCOPED_TRACE(first_fails ? "the first file's write failed" : "the last file's write failed");
    std::ofstream(first_, std::ios::binary) << "old first";
    std::ofstream(last_, std::ios::binary) << "old last";
    const int result = test_support::run_with_file_size_limit(16, [&] {
      staged_file first(first_);
      staged_file last(last_);
      const std::string too_long(64, 'x');
      first.write(first_fails ? too_long : "new first");
      last.write(first_fails ? "new last" : too_long);
      return commit_together(first, last) == win32::file_too_large ? 0 : 1;
    });
    ASSERT_NE(result, 100) << "the size limit could not be set";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(content_of(first_), "old first");
    EXPECT_EQ(content_of(last_), "old last");
    EXPECT_EQ(names(), (std::set<std::string>{first_.filename().string(), last_.filename().string()}));
  }
}

// The contents of the folder's files, whatever their names.
std::multiset<std::string> contents_in(const fs::path& folder) {
  std::multiset<std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder))
    if (const auto content = content_of(entry.path())) contents.insert(*content);
  return contents;
}

// Whatever step of the commit the process is killed on entering, or fails from on (a failing disk
// or share, where putting the old files back fails as well), the last file stands beside the first
// of its own pair or not at all, and no old file is lost: until the new pair stands whole, each
// old file is at its name or, where it is not, at the place that the commit gives. A kept file
// outlives its writer: the next commit of the same files leaves it.
TEST_F(CommitTogether, NoStepLeavesAMixedPairOrLosesAnOldFile) {
  const test_support::temp_folder reports;
  const fs::path report = reports / "report";
  const auto commit = [&](const std::vector<std::pair<std::string, std::string>>& variables) {
    process::start_options options;
    options.environment = variables;
    return process::run_and_wait({QM_COMMIT_TOGETHER_TEST_CHILD, first_.string(), last_.string(), report.string()},
                                 options);
  };
  using test_support::call_fault_action;
  for (const call_fault_action action : {call_fault_action::kill, call_fault_action::fail}) {
    const bool killed = action == call_fault_action::kill;
    int stopped = 0;
    for (int step = 1;; ++step) {
      SCOPED_TRACE((killed ? "killed on entering step " : "every step failing from step ") + std::to_string(step));
      for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove_all(entry.path());
      std::ofstream(first_, std::ios::binary) << "old first";
      std::ofstream(last_, std::ios::binary) << "old last";
      test_support::call_fault fault;
      fault.names = {first_.filename().string(), last_.filename().string()};
      fault.at = step;
      fault.and_later = true;
      fault.action = action;
      const auto run = commit(test_support::call_fault_variables(fault));
      ASSERT_TRUE(run.started) << run.error_text;
      if (run.exit_code == 0) {
        EXPECT_EQ(content_of(first_), "new first") << "the commit that nothing stopped";
        EXPECT_EQ(content_of(last_), "new last");
        break;
      }
      ++stopped;
      ASSERT_EQ(run.exit_code, killed ? 128 + SIGKILL : 1);
      const auto first = content_of(first_);
      const auto last = content_of(last_);
      if (last) {
        EXPECT_EQ(first, *last == "new last" ? "new first" : "old first") << "a mixed pair";
      }
      if (last == "new last") continue;
      const std::multiset<std::string> contents = contents_in(folder_.path());
      EXPECT_TRUE(contents.contains("old first")) << "the old first is lost";
      EXPECT_TRUE(contents.contains("old last")) << "the old last is lost";
      if (killed) continue;
      const std::vector<std::string> said = lines_of(content_of(report).value_or(""));
      ASSERT_EQ(said.size(), 3u);
      if (first != "old first") {
        EXPECT_EQ(content_of(said[1]), "old first") << "where the old first is kept";
      }
      if (last != "old last") {
        EXPECT_EQ(content_of(said[2]), "old last") << "where the old last is kept";
      }
      if (said[2].empty()) continue;
      // The next commit, which nothing stops, leaves what this one kept.
      EXPECT_EQ(commit({}).exit_code, 0);
      EXPECT_EQ(content_of(said[2]), "old last") << "a kept file outlives its writer";
    }
    EXPECT_GE(stopped, 3) << "the commit was stopped at each of its steps";
  }
}

// Where no second name of the old file can be made (a file system without them; here the system
// refuses a user a second name of another user's file it may not read), the old file is moved
// aside instead, and comes back when the last step fails.
TEST_F(CommitTogether, AnOldFileMovedAsideComesBack) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's file needs a test run as root";
  fs::permissions(folder_.path(), fs::perms::all);
  std::ofstream(first_, std::ios::binary) << "old first";
  fs::permissions(first_, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_directories(last_ / "in the way");
  const int result = test_support::run_unprivileged([&] {
    staged_file first(first_);
    staged_file last(last_);
    first.write("new first");
    last.write("new last");
    return commit_together(first, last) != win32::success && first.error() == win32::success &&
                   last.error() != win32::success
               ? 0
               : 1;
  });
  ASSERT_NE(result, 100) << "root could not be given up";
  EXPECT_EQ(result, 0) << "the last step fails, and only it";
  EXPECT_EQ(content_of(first_), "old first");
  EXPECT_EQ(names(), (std::set<std::string>{first_.filename().string(), last_.filename().string()}));
}

}  // namespace
}  // namespace platform::file
