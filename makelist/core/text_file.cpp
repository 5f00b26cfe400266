/*
 * Reads a whole file into bytes, maps the read failures to run-time errors, and splits the bytes
 * into lines converted from the ANSI code page.
 */
#include "makelist/core/text_file.h"

#include "platform/system/run_time_errors.h"
#include "platform/file/file.h"
#include "platform/text/text.h"

namespace makelist {

std::vector<std::wstring> read_ansi_lines(const std::filesystem::path& file) {
  namespace win32 = platform::win32;
  std::string bytes;
  const platform::win32_error read = platform::file::read_file(file, bytes);
  // A missing folder is reported like a missing file.
  if (read == win32::file_not_found || read == win32::path_not_found)
    throw platform::run_time_exception(platform::run_time_error::file_not_found);
  if (read != win32::success) throw platform::run_time_exception(platform::run_time_error::path_file_access_error);
  return ansi_lines(bytes);
}

std::vector<std::wstring> ansi_lines(std::string_view bytes) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(platform::text::ansi_to_wide(bytes.substr(start)));
      break;
    }
    lines.push_back(platform::text::ansi_to_wide(bytes.substr(start, end - start)));
    // A CR directly followed by LF counts as one ending: "a\r\nb" gives two lines, while "a\n\rb"
    // gives three, with an empty middle line.
    start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace makelist
