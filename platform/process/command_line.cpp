/*
 * Joins an argument vector into one display line, and can first hide the value of one option given
 * in any letter case.
 */
#include "platform/process/process.h"

#include <vector>

#include "platform/text/text.h"

namespace platform::process {

std::string display_command_line(std::span<const std::string> argv) {
  std::string line;
  bool first = true;
  for (const auto& piece : argv) {
    if (!first) line += ' ';
    line += piece;
    first = false;
  }
  return line;
}

namespace {

// The option name of an argument written "--Name", "-Name" or "/Name", with any "=value" cut off.
std::string_view option_name_of(std::string_view argument) {
  // "--" is checked before "-", or "--Name" would keep one dash.
  if (argument.starts_with("--")) argument.remove_prefix(2);
  else if (argument.starts_with("-") || argument.starts_with("/")) argument.remove_prefix(1);
  else return {};
  return argument.substr(0, argument.find('='));
}

}  // namespace

std::string display_command_line_masked(std::span<const std::string> argv, std::string_view secret_option) {
  constexpr std::string_view mask = "****";
  std::vector<std::string> shown(argv.begin(), argv.end());
  // Starts at 1, as argv[0] is the program. "-Password=x" keeps "-Password=" and shows "****";
  // "/password x" masks the next argument and skips it, so it is never read as an option.
  for (std::size_t i = 1; i < shown.size(); ++i) {
    if (!text::iequals(option_name_of(shown[i]), secret_option)) continue;
    if (const std::size_t equals = shown[i].find('='); equals != std::string::npos) {
      shown[i] = shown[i].substr(0, equals + 1) + std::string(mask);
    } else if (i + 1 < shown.size()) {
      shown[++i] = mask;
    }
  }
  return display_command_line(shown);
}

}  // namespace platform::process
