#pragma once
// The version record that the operating-system descriptions are computed from: the fields the
// Windows version query reports (OSVERSIONINFOEX), the few other system facts the
// descriptions draw on, and, for a system that is not Windows, the names it gives itself.
#include <cstdint>
#include <string>
#include <string_view>

namespace ucl::utils {

namespace os_platform {
inline constexpr std::uint32_t windows_9x = 1;  // VER_PLATFORM_WIN32_WINDOWS
inline constexpr std::uint32_t windows_nt = 2;  // VER_PLATFORM_WIN32_NT
inline constexpr std::uint32_t unix_like = 0x100;
}  // namespace os_platform

namespace os_product_type {
inline constexpr std::uint8_t workstation = 1;  // VER_NT_WORKSTATION
inline constexpr std::uint8_t domain_controller = 2;
inline constexpr std::uint8_t server = 3;
}  // namespace os_product_type

namespace os_suite {
inline constexpr std::uint16_t enterprise = 0x0002;
inline constexpr std::uint16_t datacenter = 0x0080;
inline constexpr std::uint16_t personal = 0x0200;
inline constexpr std::uint16_t blade = 0x0400;
inline constexpr std::uint16_t storage_server = 0x2000;
inline constexpr std::uint16_t compute_server = 0x4000;
}  // namespace os_suite

namespace os_processor {
inline constexpr std::uint16_t intel = 0;
inline constexpr std::uint16_t ia64 = 6;
inline constexpr std::uint16_t amd64 = 9;
inline constexpr std::uint16_t arm64 = 12;
}  // namespace os_processor

struct os_version_record {
  std::uint32_t platform_id = 0;
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t build = 0;
  std::string service_pack;  // "Service Pack 2", or " C" on Windows 95 OSR2

  // The extended part; all 0 when only the plain record could be read.
  bool extended = false;
  std::uint16_t suite_mask = 0;
  std::uint8_t product_type = 0;

  // Other facts: the native processor architecture, whether the system is Server 2003 R2
  // (SM_SERVERR2), and the product type of version 6 (GetProductInfo).
  std::uint16_t processor_architecture = os_processor::intel;
  bool server_r2 = false;
  std::uint32_t product_info = 0;

  // A system that is not Windows: its name ("Debian GNU/Linux 12 (bookworm)") and its kernel with
  // the machine ("Linux 6.1.0-18-amd64 x86_64").
  std::string system_name;
  std::string kernel;
};

// Which Windows 9x release the record describes (version 4 of platform 1; the service-pack text's
// second character tells the second editions apart). The order is that of the releases.
enum class windows_9x_release { none, windows_95, windows_95_osr2, windows_98, windows_98_se, millennium };
windows_9x_release windows_9x_release_of(const os_version_record& record);

// The record of the running system, from uname and os-release. Raises ucl::win32_retcode when the
// kernel cannot be asked.
os_version_record read_os_version();

// The record of a Unix-like system from uname's fields and the text of its os-release file (empty
// when there is none): version numbers from the kernel release ("6.1.0-18-amd64" gives 6, 1, 0).
os_version_record unix_os_version(std::string_view sysname, std::string_view release, std::string_view machine,
                                  std::string_view os_release);

// The system's name from an os-release text: PRETTY_NAME, else NAME and VERSION, else empty.
std::string os_release_name(std::string_view os_release);

// The start-up log line: "OS version: <product>, <edition> (<service pack> Build: <build>)".
std::string os_version_line(std::string_view product, std::string_view edition, std::string_view service_pack,
                            std::uint32_t build);

}  // namespace ucl::utils
