#include "platform/process/process.h"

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

}  // namespace platform::process
