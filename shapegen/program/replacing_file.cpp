/*
 * Wraps a staged file and turns its Win32 error codes into the run-time errors the program's
 * messages describe: open_error for failures to create or finalise the file, write_error for
 * failures while writing.
 */
#include "shapegen/program/replacing_file.h"

#include "platform/system/run_time_errors.h"

namespace shapegen {
namespace {

namespace win32 = platform::win32;

platform::run_time_exception open_error(platform::win32_error code) {
  switch (code) {
    case win32::file_not_found:
    case win32::path_not_found: return platform::run_time_exception(platform::run_time_error::path_not_found);
    case win32::access_denied: return platform::run_time_exception(platform::run_time_error::permission_denied);
    default: return platform::run_time_exception(platform::run_time_error::path_file_access_error);
  }
}

platform::run_time_exception write_error(platform::win32_error code) {
  return code == win32::disk_full ? platform::run_time_exception(platform::run_time_error::disk_full)
                                  : platform::run_time_exception(platform::run_time_error::device_io_error);
}

}  // namespace

replacing_file::replacing_file(std::filesystem::path target)
    : file_(std::move(target), platform::file::leftovers::keep) {
  // The creation error is checked inside the constructor, so any replacing_file that exists holds
  // an open temporary file.
  if (const platform::win32_error code = file_.error()) throw open_error(code);
}

void replacing_file::write(std::string_view bytes) {
  if (const platform::win32_error code = file_.write(bytes)) throw write_error(code);
}

void replacing_file::commit() {
  // The last buffered bytes reach the disk when the file is closed, so a full disk shows here too.
  const platform::win32_error code = file_.commit();
  // Disk-full and device errors at commit come from the last bytes being written and are reported
  // as write errors; any other nonzero code uses the open-error mapping.
  if (code == win32::disk_full || code == win32::io_device) throw write_error(code);
  if (code) throw open_error(code);
}

}  // namespace shapegen
