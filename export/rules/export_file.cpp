#include "export/rules/export_file.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "export/rules/exceptions.h"
#include "platform/system/system_message.h"

namespace qmesprit {
namespace {

[[noreturn]] void raise_not_written(const std::filesystem::path& file, platform::win32_error code) {
  throw export_file_error("Cannot write to the export file " + file.string() + ": " + platform::system_reason(code));
}

}  // namespace

export_file::export_file(std::filesystem::path path) : file_(std::move(path)) {
  if (const platform::win32_error code = file_.error())
    throw export_file_error("Cannot open the export file " + file_.target().string() + ": " +
                            platform::system_reason(code));
}

void export_file::check_written() const {
  if (const platform::win32_error code = file_.error()) raise_not_written(file_.target(), code);
}

void export_file::commit() {
  if (const platform::win32_error code = file_.commit()) raise_not_written(file_.target(), code);
}

export_file::staged_buffer::int_type export_file::staged_buffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return file_.write(std::string_view(&byte, 1)) == platform::win32::success ? c : traits_type::eof();
}

std::streamsize export_file::staged_buffer::xsputn(const char* bytes, std::streamsize count) {
  return file_.write(std::string_view(bytes, static_cast<std::size_t>(count))) == platform::win32::success ? count : 0;
}

}  // namespace qmesprit
