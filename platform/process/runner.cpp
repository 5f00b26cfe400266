// The part of starting programs that is the same everywhere: which runner a start goes through,
// the recording runner for tests and the result of a failed start.
#include <atomic>

#include "platform/process/process.h"
#include "platform/system/system_message.h"

namespace platform::process {
namespace {

// The runner every start goes through while an override is installed; null means the system
// runner.
std::atomic<runner*> installed_runner{nullptr};

}  // namespace

runner& current_runner() {
  runner* installed = installed_runner.load();
  return installed ? *installed : system_runner();
}

// Installs the replacement and keeps whatever was installed before, which the destructor puts
// back: with an outer and an inner override, ending the inner one makes the outer one current
// again.
runner_override::runner_override(runner& replacement) : previous_(installed_runner.exchange(&replacement)) {}

runner_override::~runner_override() { installed_runner.store(previous_); }

start_result recording_runner::run_and_wait(const argument_vector& argv, const start_options& options) {
  return answer(argv, options, false);
}

start_result recording_runner::start_detached(const argument_vector& argv, const start_options& options) {
  return answer(argv, options, true);
}

// Logs every request before answering, scripted ones included; scripted results come back once
// each in the order given, and after they run out a wait reports exit code 0 and a detached start
// no exit code.
start_result recording_runner::answer(const argument_vector& argv, const start_options& options, bool detached) {
  requests_.push_back({argv, options, detached});
  if (next_scripted_ < scripted_.size()) return scripted_[next_scripted_++];
  return started_run(detached ? std::nullopt : std::optional<int>(0));
}

start_result run_and_wait(const argument_vector& argv, const start_options& options) {
  return current_runner().run_and_wait(argv, options);
}

start_result start_detached(const argument_vector& argv, const start_options& options) {
  return current_runner().start_detached(argv, options);
}

start_result failed_start(win32_error code) {
  start_result failed;
  failed.error = code;
  failed.error_text = system_message(code).value_or("");
  return failed;
}

start_result started_run(std::optional<int> exit_code) {
  start_result started;
  started.started = true;
  started.exit_code = exit_code;
  return started;
}

}  // namespace platform::process
