/*
 * Collects the list's lines as ANSI text in memory, with CR LF after each, and writes them to the
 * staged file only on commit.
 */
#include "addin/toollist/list_file.h"

#include "platform/text/text.h"

namespace addin {

std::wstring header_line(std::wstring_view key, std::wstring_view value) {
  std::wstring readable(value);
  for (wchar_t& c : readable) {
    if (c == L'"') c = L'\'';
    if (c == L'\r' || c == L'\n') c = L' ';
  }
  // "a=b" gives key="a=b", and "x" gives key:"x".
  const wchar_t separator = readable.find(L'=') == std::wstring::npos ? L':' : L'=';
  return std::wstring(key) + separator + L'"' + readable + L'"';
}

tool_list_file::tool_list_file(std::filesystem::path path) : file_(std::move(path)) {}

void tool_list_file::line(std::wstring_view text) {
  std::wstring lost;
  content_ += platform::text::wide_to_ansi(text, lost);
  content_ += "\r\n";
  if (!lost.empty()) lost_.push_back({std::wstring(text), std::move(lost)});
}

platform::win32_error tool_list_file::commit() {
  // A failed write returns before the staged file's commit, so the list never takes its name.
  if (const platform::win32_error code = file_.write(content_)) return code;
  return file_.commit();
}

}  // namespace addin
