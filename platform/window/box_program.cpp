/*
 * Sends a message box to a helper process as its command-line arguments and takes the answer back
 * from its exit code: box_program_arguments writes the style in decimal, then caption, text and
 * any button captions as UTF-8, box_from_program_arguments reads that list back in the helper, and
 * program_sink runs the helper and waits.
 */
#include "platform/window/box_program.h"

#include "platform/process/process.h"
#include "platform/text/text.h"

namespace platform::window {

std::vector<std::string> box_program_arguments(const message_box_request& request) {
  std::vector<std::string> arguments{std::to_string(request.style), text::wide_to_utf8(request.caption),
                                     text::wide_to_utf8(request.text)};
  for (const auto& button : request.custom_buttons) arguments.push_back(text::wide_to_utf8(button));
  return arguments;
}

std::optional<message_box_request> box_from_program_arguments(std::span<const std::string> arguments) {
  if (arguments.size() < 3) return std::nullopt;
  const std::optional<long long> style = text::parse_integer(arguments[0]);
  // The range is that of the 32-bit box_style, so the cast below loses nothing; "36", for example,
  // gives MB_YESNO | MB_ICONQUESTION.
  if (!style || *style < 0 || *style > 0xFFFFFFFFll) return std::nullopt;
  message_box_request request{.text = text::utf8_to_wide(arguments[2]),
                              .caption = text::utf8_to_wide(arguments[1]),
                              .style = static_cast<box_style>(*style)};
  for (const auto& button : arguments.subspan(3)) request.custom_buttons.push_back(text::utf8_to_wide(button));
  return request;
}

program_sink::program_sink(std::filesystem::path program, message_sink& fallback)
    : program_(std::move(program)), fallback_(&fallback) {}

int program_sink::show(const message_box_request& request) {
  process::argument_vector argv{program_.string()};
  const auto arguments = box_program_arguments(request);
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const process::start_result run = process::run_and_wait(argv);
  // Only an answer the laid-out box can give counts; a failed start, a missing exit code or the
  // helper's 255 for unreadable arguments sends the box to the fallback.
  if (run.started && run.exit_code && lay_out(request).has_answer(*run.exit_code)) return *run.exit_code;
  return fallback_->show(request);
}

}  // namespace platform::window
