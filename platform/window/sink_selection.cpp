#include <dlfcn.h>

#include <cstdlib>
#include <iostream>

#include "platform/process/process.h"
#include "platform/text/text.h"
#include "platform/window/box_program.h"
#include "platform/window/message_box.h"

namespace platform::window {
namespace {

bool is_set(const std::optional<std::string>& value) { return value && !value->empty(); }

// QT_QPA_PLATFORM holds one platform or a ";"-separated list of them to try, each optionally
// followed by ":" and its options.
bool names_platform_without_display(std::string_view platforms) {
  for (const std::string_view entry : text::split(platforms, ';')) {
    const std::string_view name = entry.substr(0, entry.find(':'));
    for (const char* drawless : {"offscreen", "minimal", "vnc"})
      if (text::iequals(name, drawless)) return true;
  }
  return false;
}

std::optional<std::string> from_process_environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// Set by scoped_message_sink; the innermost scope wins.
message_sink* scoped_sink = nullptr;

using qt_sink_entry = message_sink* (*)();
constexpr const char* qt_sink_symbol = "qm_window_qt_sink";
constexpr const char* qt_library_name = "libqm_window_qt.so";

// The Qt sink of a linked qm_window_qt, else of the one beside the module that holds this code,
// else - in a program that cannot load libraries, a fully static one - the boxes of the helper
// program beside it, falling back to `headless`.
message_sink* load_qt_sink(message_sink& headless) {
  auto entry = reinterpret_cast<qt_sink_entry>(dlsym(RTLD_DEFAULT, qt_sink_symbol));
  if (entry != nullptr) return entry();
  const auto module = process::module_path(reinterpret_cast<const void*>(&load_qt_sink));
  const std::filesystem::path folder = module ? module->parent_path() : process::program_folder();
  // Kept loaded for the rest of the process, like the sink it hands out.
  if (void* handle = dlopen((folder / qt_library_name).c_str(), RTLD_NOW | RTLD_LOCAL)) {
    entry = reinterpret_cast<qt_sink_entry>(dlsym(handle, qt_sink_symbol));
    return entry != nullptr ? entry() : nullptr;
  }
  const char* why = dlerror();
  std::error_code ignored;
  if (const auto helper = folder / box_program_name; std::filesystem::is_regular_file(helper, ignored)) {
    static program_sink boxes(helper, headless);
    return &boxes;
  }
  std::cerr << "Message boxes go to this terminal: " << (why != nullptr ? why : qt_library_name) << '\n';
  return nullptr;
}

message_sink& chosen_sink() {
  static headless_sink headless;
  static message_sink* const chosen = [] {
    message_sink* qt = choose_sink_kind() == sink_kind::qt ? load_qt_sink(headless) : nullptr;
    return qt != nullptr ? qt : static_cast<message_sink*>(&headless);
  }();
  return *chosen;
}

}  // namespace

sink_kind choose_sink_kind(const environment_lookup& lookup) {
  const std::optional<std::string> headless = lookup("QM_HEADLESS");
  if (is_set(headless) && *headless != "0") return sink_kind::headless;
  if (is_set(lookup("DISPLAY")) || is_set(lookup("WAYLAND_DISPLAY"))) return sink_kind::qt;
  const std::optional<std::string> platform = lookup("QT_QPA_PLATFORM");
  if (platform && names_platform_without_display(*platform)) return sink_kind::qt;
  return sink_kind::headless;
}

sink_kind choose_sink_kind() { return choose_sink_kind(from_process_environment); }

message_sink& current_message_sink() { return scoped_sink != nullptr ? *scoped_sink : chosen_sink(); }

int show_message_box(const message_box_request& request) { return current_message_sink().show(request); }

scoped_message_sink::scoped_message_sink(message_sink& sink) : previous_(scoped_sink) { scoped_sink = &sink; }

scoped_message_sink::~scoped_message_sink() { scoped_sink = previous_; }

}  // namespace platform::window
