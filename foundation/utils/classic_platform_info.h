#pragma once
// The older generation of the operating-system description, which the tool picker logs: Windows 95
// up to the Windows Server 2003 family, without processor architecture, with its own product and
// edition codes. On a system that is not Windows the codes stay 0 and the names are the system's own.
#include <cstdint>
#include <string>

#include "foundation/utils/os_version.h"

namespace ucl::utils::classic {

struct platform_info {
  // The running system. Raises ucl::win32_retcode when its version cannot be read.
  platform_info();
  explicit platform_info(const os_version_record& record);

  int product = 0;  // 0 names "Unknown"
  int edition = 0;
  std::uint16_t build = 0;   // the low 16 bits of the build, Windows NT only
  std::string service_pack;  // Windows NT only
  // Only for a system that is not Windows.
  std::string system_name;
  std::string kernel;
};

std::string product_name(const platform_info& info);
std::string edition_name(const platform_info& info);
std::string service_pack_text(const platform_info& info);
// "OS version: <product>, <edition> (<service pack> Build: <build>)"
std::string os_version_line(const platform_info& info);

}  // namespace ucl::utils::classic
