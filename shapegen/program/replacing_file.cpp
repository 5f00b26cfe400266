#include "shapegen/program/replacing_file.h"

#include "platform/system/run_time_errors.h"

namespace shapegen {
namespace {

namespace win32 = platform::win32;

platform::run_time_exception OpenError(platform::win32_error code) {
  switch (code) {
    case win32::file_not_found:
    case win32::path_not_found: return platform::run_time_exception(platform::run_time_error::path_not_found);
    case win32::access_denied: return platform::run_time_exception(platform::run_time_error::permission_denied);
    default: return platform::run_time_exception(platform::run_time_error::path_file_access_error);
  }
}

platform::run_time_exception WriteError(platform::win32_error code) {
  return code == win32::disk_full ? platform::run_time_exception(platform::run_time_error::disk_full)
                                  : platform::run_time_exception(platform::run_time_error::device_io_error);
}

}  // namespace

ReplacingFile::ReplacingFile(std::filesystem::path target)
    : file_(std::move(target), platform::file::leftovers::keep) {
  if (const platform::win32_error code = file_.error()) throw OpenError(code);
}

void ReplacingFile::Write(std::string_view bytes) {
  if (const platform::win32_error code = file_.write(bytes)) throw WriteError(code);
}

void ReplacingFile::Commit() {
  // The last buffered bytes reach the disk when the file is closed, so a full disk shows here too.
  const platform::win32_error code = file_.commit();
  if (code == win32::disk_full || code == win32::io_device) throw WriteError(code);
  if (code) throw OpenError(code);
}

}  // namespace shapegen
