#pragma once
// The QApplication that windows and message boxes need. A program (or a test) that has none yet
// gets one for the guard's scope; a library running inside a host that already has one uses the
// host's and leaves it alone. Guards nest: only the one that created the application destroys it.
// For the outermost guard's scope, Return on a focused button presses it (focused_button_keys.h).
#include <memory>
#include <string>

class QApplication;

namespace platform::window {

class focused_button_keys;

class application_guard {
 public:
  // Creates the application, when needed, named after the running program.
  application_guard();
  // For a program's main: creates the application, when needed, from the program's arguments,
  // which must outlive the guard.
  application_guard(int& argc, char** argv);
  ~application_guard();
  application_guard(const application_guard&) = delete;
  application_guard& operator=(const application_guard&) = delete;

  QApplication& application() const { return *application_; }
  bool owns_application() const { return owned_ != nullptr; }

 private:
  void attach(int& argc, char** argv);

  // Arguments of an application created without the program's own.
  std::string program_name_;
  int own_argc_ = 1;
  char* own_argv_[2] = {nullptr, nullptr};

  std::unique_ptr<QApplication> owned_;
  QApplication* application_ = nullptr;
  std::unique_ptr<focused_button_keys> button_keys_;  // ends before the application it filters
};

}  // namespace platform::window
