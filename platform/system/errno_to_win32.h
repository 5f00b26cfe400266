#pragma once
// The Win32 code a failed system call stands for, so that callers see the codes and texts they
// expect from Windows whatever the underlying call was.
#include "platform/system/error_codes.h"

namespace platform {

// ENOENT 2, ENOTDIR 3, EACCES/EPERM/EISDIR 5, EXDEV 17, ENOSPC 112, ENOEXEC 193 and the rest as close
// as the table in the source allows; every code it returns has a system text.
win32_error win32_error_from_errno(int err) noexcept;

}  // namespace platform
