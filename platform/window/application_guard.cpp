/*
 * Gives a guard the process's QApplication: when none is running it creates and owns one,
 * otherwise it borrows the running one, and then it puts the focused-button key filter on it
 * unless an enclosing guard already has.
 */
#include "platform/window/application_guard.h"

#include <QApplication>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/window/focused_button_keys.h"

namespace platform::window {
namespace {

std::string running_program_name() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error || program.empty() ? std::string("qm") : program.filename().string();
}

}  // namespace

application_guard::application_guard() : program_name_(running_program_name()) {
  // QApplication keeps argc and argv by reference, so they live in the guard; declared before
  // owned_, they outlast the application it destroys.
  own_argv_[0] = program_name_.data();
  attach(own_argc_, own_argv_);
}

application_guard::application_guard(int& argc, char** argv) { attach(argc, argv); }

application_guard::~application_guard() = default;

void application_guard::attach(int& argc, char** argv) {
  QCoreApplication* running = QCoreApplication::instance();
  if (running == nullptr) {
    owned_ = std::make_unique<QApplication>(argc, argv);
    application_ = owned_.get();
  } else {
    application_ = qobject_cast<QApplication*>(running);
    // Widgets cannot live in a process whose application is not a QApplication.
    if (application_ == nullptr)
      throw std::logic_error("windows need a QApplication, but the process runs a non-GUI application");
  }
  // Null in a nested guard, since the filter is already on the application.
  button_keys_ = press_focused_buttons(*application_);
}

}  // namespace platform::window
