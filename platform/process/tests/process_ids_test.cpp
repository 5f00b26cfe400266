// Processes by number: this one, its parent, the system's first, one that has ended, and numbers
// that name no single process.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/process/process.h"
#include "platform/process/tests/test_support.h"
#include "platform/testing/forked_child.h"
#include "platform/testing/process_control.h"

namespace platform::process {
namespace {

TEST(ProcessIds, RunningProcessesExistAndEndedOnesDoNot) {
  EXPECT_TRUE(process_exists(current_process_id()));
  EXPECT_TRUE(process_exists(1));  // also when it belongs to another user

  test_support::temp_folder folder;
  const auto file = folder.path() / "pid";
  ASSERT_TRUE(run_and_wait({QM_PROCESS_TEST_CHILD, "pid", file.string()}).started);
  int child = 0;
  std::ifstream(file) >> child;
  ASSERT_GT(child, 0);
  EXPECT_NE(child, current_process_id());
  EXPECT_FALSE(process_exists(child));  // ended and waited for
}

TEST(ProcessIds, AChildKnowsWhoStartedIt) {
  const int parent = current_process_id();
  using platform::test_support::parent_process_id;
  EXPECT_NE(parent_process_id(), parent);
  EXPECT_TRUE(process_exists(parent_process_id()));
  EXPECT_EQ(platform::test_support::run_in_child([parent] { return parent_process_id() == parent ? 0 : 1; }), 0);
}

TEST(ProcessIds, NumbersOfNoSingleProcessDoNotExist) {
  for (int id : {0, -1, -current_process_id(), 2147483647}) EXPECT_FALSE(process_exists(id)) << id;
}

}  // namespace
}  // namespace platform::process
