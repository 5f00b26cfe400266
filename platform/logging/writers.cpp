/*
 * Writers that pass a message's bytes on unchanged: to a file reopened in append mode for each
 * message, or to a stream flushed after each.
 */
#include <fstream>

#include "platform/logging/logging.h"

namespace platform::logging {

void append_file_writer::write(std::string_view message) {
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  if (!out) return;
  out.write(message.data(), static_cast<std::streamsize>(message.size()));
}

void stream_writer::write(std::string_view message) {
  out_.write(message.data(), static_cast<std::streamsize>(message.size()));
  out_.flush();
}

}  // namespace platform::logging
