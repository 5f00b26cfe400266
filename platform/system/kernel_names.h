#pragma once
// The running kernel as it names itself (uname): the system's name, its release and the machine.
#include <string>

#include "platform/system/error_codes.h"

namespace platform {

struct kernel_names {
  std::string sysname;  // "Linux"
  std::string release;  // "6.1.0-18-amd64"
  std::string machine;  // "x86_64"
};

// 0, or the Win32 code of why the kernel could not be asked (then the names stay empty).
win32_error read_kernel_names(kernel_names& names);

}  // namespace platform
