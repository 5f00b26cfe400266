#pragma once
// The description of the operating system that the export program logs at start-up: product,
// edition, processor architecture, build and service pack, for Windows 95 up to Windows Vista and
// Server 2008. The tool picker reports the older generation of these tables (classic_platform_info.h).
//
// The codes are computed from a version record (os_version.h). On a system that is not Windows the
// codes stay 0 and the names are the system's own.
#include <cstdint>
#include <string>

#include "foundation/utils/os_version.h"

namespace ucl::utils {

namespace os_architecture {
inline constexpr int x86_or_other = 0;
inline constexpr int x64 = 1;
inline constexpr int itanium = 2;
}  // namespace os_architecture

struct platform_info {
  // The running system. Raises ucl::win32_retcode when its version cannot be read.
  platform_info();
  explicit platform_info(const os_version_record& record);

  int product = 0;  // 0 names "Unknown"
  int edition = 0;
  int architecture = os_architecture::x86_or_other;
  std::uint32_t build = 0;
  std::string service_pack;
  // Only for a system that is not Windows.
  std::string system_name;
  std::string kernel;
};

std::string product_name(const platform_info& info);
// Products 1 and 2 (Vista, Server 2008) add ", 32-bit" or ", 64-bit".
std::string edition_name(const platform_info& info);
std::string service_pack_text(const platform_info& info);
// "OS version: <product>, <edition> (<service pack> Build: <build>)"
std::string os_version_line(const platform_info& info);

}  // namespace ucl::utils
