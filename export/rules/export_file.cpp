#include "export/rules/export_file.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "export/rules/exceptions.h"
#include "platform/file/path_text.h"
#include "platform/system/system_message.h"

namespace qmesprit {
namespace {

// "<what> <file>: <the system's reason>".
std::wstring file_error_text(std::wstring_view what, const std::filesystem::path& file, platform::win32_error code) {
  return std::wstring(what) + L" " + platform::file::path_to_text(file) + L": " + platform::wide_system_reason(code);
}

[[noreturn]] void raise_file_error(std::wstring_view what, const std::filesystem::path& file,
                                   platform::win32_error code) {
  throw export_file_error(file_error_text(what, file, code));
}

constexpr std::wstring_view not_written = L"Cannot write to the export file";

[[noreturn]] void raise_not_written(const std::filesystem::path& file, platform::win32_error code) {
  raise_file_error(not_written, file, code);
}

// Where an earlier export file that could not be put back after a failed commit is kept, so that
// whoever reads the failure can put it back by hand; nothing when it came back.
std::wstring kept_text(const platform::file::staged_file& file) {
  if (file.previous_kept_at().empty()) return {};
  return L"\nThe earlier file " + platform::file::path_to_text(file.target()) +
         L" could not be put back; it is kept as " + platform::file::path_to_text(file.previous_kept_at()) + L".";
}

}  // namespace

export_file::export_file(std::filesystem::path path) : file_(std::move(path)) {
  if (const platform::win32_error code = file_.error())
    raise_file_error(L"Cannot open the export file", file_.target(), code);
  // The buffer's failure reaches the writer as it is, with the file's name and the reason.
  stream_.exceptions(std::ios::badbit);
}

void commit_together(export_file& first, export_file& last) {
  if (platform::file::commit_together(first.file_, last.file_) == platform::win32::success) return;
  const platform::file::staged_file& failed = first.file_.error() ? first.file_ : last.file_;
  throw export_file_error(file_error_text(not_written, failed.target(), failed.error()) + kept_text(first.file_) +
                          kept_text(last.file_));
}

void export_file::staged_buffer::write(std::string_view bytes) {
  if (const platform::win32_error code = file_.write(bytes)) raise_not_written(file_.target(), code);
}

export_file::staged_buffer::int_type export_file::staged_buffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  write(std::string_view(&byte, 1));
  return c;
}

std::streamsize export_file::staged_buffer::xsputn(const char* bytes, std::streamsize count) {
  write(std::string_view(bytes, static_cast<std::size_t>(count)));
  return count;
}

}  // namespace qmesprit
