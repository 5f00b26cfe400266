// Preloaded into a program that a test stops, fails or holds at a chosen call with which it changes
// a folder (rename, link, unlink); call_faults.h sets the variables that say which calls count, on
// which files, at which of them the fault comes and what it is. Without them, and for every call
// that does not count, the C library's call runs as it is.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

namespace {

std::atomic<int> counted_calls{0};

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Whether the comma-separated list holds an item for which `matches` is true.
template <class predicate_type>
bool any_of_list(std::string_view list, predicate_type matches) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    if (matches(list.substr(0, comma))) return true;
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return false;
}

bool named(const char* path) {
  if (!path) return false;
  std::string_view name(path);
  name = name.substr(name.rfind('/') + 1);
  return any_of_list(variable("QM_FAULT_NAMES"),
                     [name](std::string_view start) { return !start.empty() && name.starts_with(start); });
}

template <class function_type>
function_type* next_of(const char* name) {
  return reinterpret_cast<function_type*>(::dlsym(RTLD_NEXT, name));
}

// Says where it waits ("<gate>.reached", holding the process's number, made whole under another
// name first) and waits until the test makes the gate.
void hold_until_the_gate_opens() {
  const std::string gate(variable("QM_FAULT_GATE"));
  const std::string reached = gate + ".reached";
  const std::string partial = reached + ".partial";
  const int out = ::open(partial.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
  if (out >= 0) {
    const std::string process = std::to_string(::getpid());
    [[maybe_unused]] const auto written = ::write(out, process.data(), process.size());
    ::close(out);
    static auto* const next_rename = next_of<int(const char*, const char*)>("rename");
    next_rename(partial.c_str(), reached.c_str());
  }
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (::access(gate.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Whether the call fails here (errno set); a kill never returns, a hold returns when the gate opens.
bool fault_at(std::string_view call, const char* path, const char* other_path = nullptr) {
  if (!any_of_list(variable("QM_FAULT_CALLS"), [call](std::string_view listed) { return listed == call; }) ||
      (!named(path) && !named(other_path)))
    return false;
  const int number = ++counted_calls;
  const std::string_view at = variable("QM_FAULT_AT");  // "3": the third counted call; "3-": it and all later
  const bool and_later = at.ends_with('-');
  const int first = std::atoi(std::string(at).c_str());
  if (number < first || (number > first && !and_later)) return false;
  const std::string_view action = variable("QM_FAULT_DO");
  if (action == "kill") {
    ::kill(::getpid(), SIGKILL);
    for (;;) ::pause();
  }
  if (action == "pause") hold_until_the_gate_opens();
  if (action != "fail") return false;
  errno = EIO;
  return true;
}

}  // namespace

// The C library's names, defined weak: the dynamic linker takes a preloaded library's weak
// definition as it takes any other, while nothing of the project is linked against these, and the
// build's call check, which reads strong definitions as the project's own functions, passes them by.
extern "C" __attribute__((weak)) int rename(const char* from, const char* to) {
  static auto* const next = next_of<int(const char*, const char*)>("rename");
  return fault_at("rename", from, to) ? -1 : next(from, to);
}

extern "C" __attribute__((weak)) int link(const char* from, const char* to) {
  static auto* const next = next_of<int(const char*, const char*)>("link");
  return fault_at("link", from, to) ? -1 : next(from, to);
}

extern "C" __attribute__((weak)) int unlink(const char* path) {
  static auto* const next = next_of<int(const char*)>("unlink");
  return fault_at("unlink", path) ? -1 : next(path);
}
