/*
 * Reads a whole INI file as ANSI bytes and collects its section names, raising a run-time error
 * when the file cannot be read.
 */
#include "addin/services/section_headers.h"

#include "addin/services/run_time_errors.h"
#include "platform/file/file.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace addin {

std::vector<std::wstring> read_section_headers(const std::filesystem::path& file) {
  std::string bytes;
  if (const auto error = platform::file::read_file(file, bytes))
    raise_error(error == platform::win32::file_not_found ? platform::run_time_error::file_not_found
                                                         : platform::run_time_error::path_file_access_error,
                L"The file " + platform::file::path_to_text(file) + L" cannot be opened.");
  const std::wstring text = platform::text::ansi_to_wide(bytes);
  std::vector<std::wstring> names;
  for (std::wstring_view line : platform::text::split_lines(text)) {
    // For example "  [Tools] ; old" becomes "[Tools]" and gives Tools; "[a]b]" is no header
    // because its first "]" is not last; "[]" gives an empty name.
    line = platform::text::trim_spaces(line.substr(0, line.find(L';')));
    if (line.size() >= 2 && line.front() == L'[' && line.find(L']') == line.size() - 1)
      names.emplace_back(line.substr(1, line.size() - 2));
  }
  return names;
}

}  // namespace addin
