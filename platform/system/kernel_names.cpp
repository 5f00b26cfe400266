/*
 * Asks the kernel through uname and copies its three names out, or maps errno to a Win32 code.
 */
#include "platform/system/kernel_names.h"

#include <sys/utsname.h>

#include <cerrno>

#include "platform/system/errno_to_win32.h"

namespace platform {

win32_error read_kernel_names(kernel_names& names) {
  utsname system{};
  if (::uname(&system) != 0) return win32_error_from_errno(errno);
  names = {system.sysname, system.release, system.machine};
  return win32::success;
}

}  // namespace platform
