#pragma once
// The way every window handler of the picker runs: whatever the handler throws is logged to the
// application channel and shown in an error box owned by the window, so no exception ever leaves
// a handler of the window kit (where it would end the program).
//
//   connect(button, &QPushButton::clicked, this, [this] { run_guarded(this, [&] { presenter_.on_ok(); }); });
#include <exception>
#include <string>
#include <utility>

class QWidget;

namespace qmte {

// Logs the failure and shows it in an error box owned by the window; throws nothing.
void report_failure(QWidget* owner, const std::exception_ptr& failure) noexcept;

// Runs the handler; false when it failed (after the log line and the box).
template <class handler_type>
bool run_guarded(QWidget* owner, handler_type&& handler) noexcept {
  try {
    std::forward<handler_type>(handler)();
    return true;
  } catch (...) {
    report_failure(owner, std::current_exception());
    return false;
  }
}

// What a failure caught by run_guarded says, for the log line and the box.
std::wstring failure_text(const std::exception_ptr& failure);

}  // namespace qmte
