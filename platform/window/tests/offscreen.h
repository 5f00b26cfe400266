#pragma once
// Base of tests that make a QApplication: Qt draws offscreen, so no window ever reaches a screen.
#include <gtest/gtest.h>

#include <cstdlib>

namespace platform::window {

class offscreen_test : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("QT_QPA_PLATFORM", "offscreen", 1); }
};

}  // namespace platform::window
