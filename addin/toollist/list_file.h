#pragma once
// The tool-list file "QMEspritList.tls" as QMMakeList reads it: ANSI text, every line ended by
// CR LF. It is written under a temporary name and takes its own name only once it is complete, so
// the import (or a person) never sees half a list, and a list that fails leaves the last one as it
// was.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file/file.h"

namespace addin {

inline constexpr char tool_list_file_name[] = "QMEspritList.tls";

// A header line: the key, its separator and the value in double quotes, written so that the
// reader takes the value back. The reader's separator is the line's first "=" (else its first
// ":"), so a value holding "=" gets "=" as separator, any other value ":". The reader ends a value
// at its next double quote and the line at a line break: a double quote in the value becomes a
// single quote, CR and LF a blank.
std::wstring header_line(std::wstring_view key, std::wstring_view value);

// A line that had characters the ANSI code page lacks, as it was meant, and those characters;
// the file has "?" in their place.
struct line_with_lost_characters {
  std::wstring line;
  std::wstring characters;
};

class tool_list_file {
 public:
  // Creates the temporary file beside `path`; error() tells why it could not be created.
  explicit tool_list_file(std::filesystem::path path);

  void line(std::wstring_view text);
  void header(std::wstring_view key, std::wstring_view value) { line(header_line(key, value)); }

  // Writes the lines and gives the file its name; the first failure, or 0.
  platform::win32_error commit();
  platform::win32_error error() const noexcept { return file_.error(); }
  const std::filesystem::path& path() const noexcept { return file_.target(); }
  const std::vector<line_with_lost_characters>& lost_characters() const noexcept { return lost_; }

 private:
  platform::file::staged_file file_;
  std::string content_;
  std::vector<line_with_lost_characters> lost_;
};

}  // namespace addin
