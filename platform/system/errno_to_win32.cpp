#include "platform/system/errno_to_win32.h"

#include <array>
#include <cerrno>

namespace platform {
namespace {

struct errno_row {
  int err;
  win32_error code;
};

// One row per errno a file open, read, write, rename, chdir, fork or exec reports; read top to bottom.
constexpr std::array errno_rows{
    errno_row{ENOENT, win32::file_not_found},
    errno_row{ENOTDIR, win32::path_not_found},
    errno_row{ELOOP, win32::path_not_found},
    errno_row{EACCES, win32::access_denied},
    errno_row{EPERM, win32::access_denied},
    errno_row{EISDIR, win32::access_denied},
    errno_row{EROFS, win32::access_denied},
    errno_row{ENOEXEC, win32::bad_exe_format},
    errno_row{ELIBBAD, win32::bad_exe_format},
    errno_row{ETXTBSY, win32::sharing_violation},
    errno_row{ENAMETOOLONG, win32::filename_exceeds_range},
    errno_row{E2BIG, win32::filename_exceeds_range},
    errno_row{ENOMEM, win32::not_enough_memory},
    errno_row{EAGAIN, win32::not_enough_memory},
    errno_row{EMFILE, 4},  // too many open files
    errno_row{ENFILE, 4},
    errno_row{EINVAL, win32::invalid_parameter},
    errno_row{EEXIST, win32::file_exists},
    errno_row{ENOSPC, win32::disk_full},
    errno_row{EDQUOT, win32::disk_full},
    errno_row{EFBIG, win32::file_too_large},
    errno_row{EIO, win32::io_device},
    errno_row{EXDEV, win32::not_same_device},  // a rename across file systems
    errno_row{ENXIO, win32::bad_unit},         // a device that is not there, a socket opened as a file
};

constexpr win32_error incorrect_function = 1;  // the platform's answer when nothing fits better

}  // namespace

win32_error win32_error_from_errno(int err) noexcept {
  for (const auto& row : errno_rows)
    if (row.err == err) return row.code;
  return incorrect_function;
}

}  // namespace platform
