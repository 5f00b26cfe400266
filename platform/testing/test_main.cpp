// Every test program starts here. Message boxes answer themselves and Qt draws offscreen, whether
// the suite runs under CTest, by hand or in a debugger; a variable the caller set is kept.
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  setenv("QM_HEADLESS", "1", 0);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
