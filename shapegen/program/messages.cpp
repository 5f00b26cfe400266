/*
 * Wraps the window kit's message box and the process kit's detached start for the rest of the
 * program; both are free functions that share no state.
 */
#include "shapegen/program/messages.h"

#include "shapegen/program/program_texts.h"

namespace shapegen {

void ShowMessage(std::wstring_view text, platform::window::box_style icon) {
  platform::window::show_message_box({.text = std::wstring(text),
                                      .caption = std::wstring(application_title),
                                      .style = platform::window::MB_OK | icon});
}

void RunHidden(platform::process::argument_vector argv, std::span<const std::filesystem::path> folders) {
  try {
    if (argv.empty()) return;
    const auto program = platform::process::find_program(argv.front(), folders);
    if (!program) return;
    // The found path replaces the bare name, so the detached start runs exactly the program the
    // search chose.
    argv.front() = program->string();
    platform::process::start_detached(argv);
  } catch (...) {
    // A helper that cannot be started changes nothing about the shape file.
  }
}

}  // namespace shapegen
