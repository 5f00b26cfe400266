#include "makelist/core/text_file.h"

#include <fstream>
#include <iterator>

#include "makelist/core/run_time_error.h"
#include "platform/text/text.h"

namespace makelist {

std::vector<std::wstring> read_ansi_lines(const std::filesystem::path& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status)) throw run_time_error::file_not_found();
  if (!std::filesystem::is_regular_file(status)) throw run_time_error::path_file_access();
  std::ifstream in(file, std::ios::binary);
  if (!in) throw run_time_error::path_file_access();
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw run_time_error::path_file_access();

  std::vector<std::wstring> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(platform::text::ansi_to_wide(std::string_view(bytes).substr(start)));
      break;
    }
    lines.push_back(platform::text::ansi_to_wide(std::string_view(bytes).substr(start, end - start)));
    start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace makelist
