#pragma once
// A message box shown by a program of its own, qm-message-box, for a program that cannot load the
// Qt library into itself: a fully static one (qm_lean_program in cmake/qm_helpers.cmake). The box
// travels as the helper's arguments, "<style> <caption> <text> [<button caption>...]" in UTF-8,
// and its answer comes back as the helper's exit code.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/window/message_box.h"

namespace platform::window {

inline constexpr const char* box_program_name = "qm-message-box";

std::vector<std::string> box_program_arguments(const message_box_request& request);
// Nothing when the arguments describe no box.
std::optional<message_box_request> box_from_program_arguments(std::span<const std::string> arguments);

// Shows each box through the helper program; when the program cannot be started or ends without
// an answer the box can give (it found no display, say), the box goes to `fallback`.
class program_sink final : public message_sink {
 public:
  program_sink(std::filesystem::path program, message_sink& fallback);
  int show(const message_box_request& request) override;

 private:
  std::filesystem::path program_;
  message_sink* fallback_;
};

}  // namespace platform::window
