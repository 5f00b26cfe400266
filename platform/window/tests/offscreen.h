#pragma once
// Base of tests that make a QApplication: Qt draws offscreen, so no window ever reaches a screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

namespace platform::window {

class offscreen_test : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("QT_QPA_PLATFORM", "offscreen", 1); }
};

// The application of a host program that a library's windows run in, made before any guard.
class host_application {
 public:
  QApplication& application() { return application_; }

 private:
  char name_[5] = "host";
  char* argv_[2] = {name_, nullptr};
  int argc_ = 1;
  QApplication application_{argc_, argv_};
};

}  // namespace platform::window
