// The operating system's description: Windows version records and their names in both forms of
// the platform information, and the systems that are not Windows.
#include "foundation/utils/platform_info.h"

#include <gtest/gtest.h>

#include "foundation/utils/classic_platform_info.h"
#include "platform/system/kernel_names.h"

namespace ucl::utils {
namespace {

// Builds an extended NT record from the version, product type, suite mask and processor, with the
// processor defaulting to Intel. Build and service pack keep the record's defaults.
os_version_record nt(std::uint32_t major, std::uint32_t minor, std::uint8_t product_type, std::uint16_t suites = 0,
                     std::uint16_t processor = os_processor::intel) {
  os_version_record r;
  r.platform_id = os_platform::windows_nt;
  r.major = major;
  r.minor = minor;
  r.extended = true;
  r.product_type = product_type;
  r.suite_mask = suites;
  r.processor_architecture = processor;
  return r;
}

// Vista-family records are version 6 with a product_info number that selects the edition. As the
// Windows 7 case shows, minor 1 is still named Vista here.
os_version_record vista_family(std::uint32_t minor, std::uint8_t product_type, std::uint32_t product_info,
                               std::uint16_t processor = os_processor::intel) {
  os_version_record r = nt(6, minor, product_type, 0, processor);
  r.product_info = product_info;
  return r;
}

// An R2 record is version 5.2 with the server_r2 flag. Whether "R2" appears in the product name
// depends on the product type, as the cases show.
os_version_record server_r2(std::uint8_t product_type) {
  os_version_record r = nt(5, 2, product_type);
  r.server_r2 = true;
  return r;
}

// A 9x record has major 4, and the service pack string carries the release letter. The build packs
// 4 into its high byte; the extended form prints all 32 bits, while the classic form reports 0.
os_version_record windows_9x(std::uint32_t minor, const char* service_pack) {
  os_version_record r;
  r.platform_id = os_platform::windows_9x;
  r.major = 4;
  r.minor = minor;
  r.build = 0x04000457;
  r.service_pack = service_pack;
  return r;
}

constexpr auto ws = os_product_type::workstation;
constexpr auto server = os_product_type::server;
constexpr auto dc = os_product_type::domain_controller;

// what labels a failing case; product and edition are the two expected names.
struct name_case {
  const char* what;
  os_version_record record;
  const char* product;
  const char* edition;
};

TEST(PlatformInfo, WindowsRecordsAndTheirNames) {
  // NT 4 as domain controller, version 5.3 and 10.0 fall outside the tables and read Unknown.
  // Version 5.2 as workstation on amd64 is XP Professional x64. Storage server as server reads
  // plain Standard Edition.
  const name_case cases[] = {
      {"NT 4 workstation", nt(4, 0, ws), "Microsoft Windows NT 4", "Workstation"},
      {"NT 4 enterprise server", nt(4, 0, server, os_suite::enterprise), "Microsoft Windows NT 4",
       "Enterprise Edition"},
      {"NT 4 server", nt(4, 0, server), "Microsoft Windows NT 4", "Server"},
      {"NT 4 domain controller", nt(4, 0, dc), "Microsoft Windows NT 4", "Unknown"},
      {"2000 professional", nt(5, 0, ws), "Microsoft Windows 2000", "Professional"},
      {"2000 datacenter", nt(5, 0, server, os_suite::datacenter | os_suite::enterprise), "Microsoft Windows 2000",
       "Datacenter Server"},
      {"2000 advanced server", nt(5, 0, dc, os_suite::enterprise), "Microsoft Windows 2000", "Advanced Server"},
      {"2000 server", nt(5, 0, server), "Microsoft Windows 2000", "Server"},
      {"XP home", nt(5, 1, ws, os_suite::personal), "Microsoft Windows XP", "Home Edition"},
      {"XP professional", nt(5, 1, ws), "Microsoft Windows XP", "Professional"},
      {"XP professional x64", nt(5, 2, ws, 0, os_processor::amd64), "Microsoft Windows XP", "Professional x64 Edition"},
      {"2003 R2 server", server_r2(server), "Windows Server 2003", "Standard Edition"},
      {"2003 R2 as workstation", server_r2(ws), "Windows Server 2003 R2", "Unknown"},
      {"storage server as workstation", nt(5, 2, ws, os_suite::storage_server), "Windows Storage Server 2003",
       "Unknown"},
      {"storage server", nt(5, 2, server, os_suite::storage_server), "Windows Server 2003", "Standard Edition"},
      {"2003 enterprise x64", nt(5, 2, server, os_suite::enterprise, os_processor::amd64), "Windows Server 2003",
       "Enterprise x64 Edition"},
      {"2003 datacenter Itanium", nt(5, 2, server, os_suite::datacenter, os_processor::ia64), "Windows Server 2003",
       "Datacenter Edition for Itanium-based Systems"},
      {"2003 compute cluster", nt(5, 2, server, os_suite::compute_server), "Windows Server 2003",
       "Compute Cluster Edition"},
      {"2003 web", nt(5, 2, server, os_suite::blade), "Windows Server 2003", "Web Edition"},
      {"2003 standard x64", nt(5, 2, server, 0, os_processor::amd64), "Windows Server 2003", "Standard x64 Edition"},
      {"5.3", nt(5, 3, ws), "Unknown", "Unknown"},
      {"Vista ultimate", vista_family(0, ws, 1), "Microsoft Windows Vista", "Ultimate Edition, 32-bit"},
      {"Windows 7 home premium x64", vista_family(1, ws, 3, os_processor::amd64), "Microsoft Windows Vista",
       "Home Premium Edition, 64-bit"},
      {"2008 datacenter core x64", vista_family(0, server, 12, os_processor::amd64), "Windows Server 2008",
       "Datacenter Edition (core installation), 64-bit"},
      {"2008 Itanium", vista_family(0, server, 15, os_processor::amd64), "Windows Server 2008",
       "Enterprise Edition for Itanium-based Systems"},
      {"2008 web", vista_family(0, server, 17), "Windows Server 2008", "Web Server Edition, 32-bit"},
      {"unmapped product type", vista_family(0, ws, 0x63), "Microsoft Windows Vista", "Unknown, 32-bit"},
      {"unmapped product type x64", vista_family(0, server, 0x63, os_processor::amd64), "Windows Server 2008",
       "Unknown, 64-bit"},
      {"Windows 10", nt(10, 0, ws), "Unknown", "Unknown"},
      {"95", windows_9x(0, ""), "Microsoft Windows 95", "Unknown"},
      {"95 OSR2", windows_9x(0, " C"), "Microsoft Windows 95 OSR2", "Unknown"},
      {"95 OSR2 B", windows_9x(0, " B"), "Microsoft Windows 95 OSR2", "Unknown"},
      {"98", windows_9x(10, ""), "Microsoft Windows 98", "Unknown"},
      {"98 SE", windows_9x(10, " A "), "Microsoft Windows 98 SE", "Unknown"},
      {"ME", windows_9x(90, ""), "Microsoft Windows Millennium Edition", "Unknown"},
      {"Win32s", os_version_record{}, "Unknown", "Unknown"},
  };
  for (const name_case& c : cases) {
    // Each case builds the extended form from its record and derives both names from it.
    const platform_info info(c.record);
    EXPECT_EQ(product_name(info), c.product) << c.what;
    EXPECT_EQ(edition_name(info), c.edition) << c.what;
  }
}

TEST(PlatformInfo, BuildAndServicePackAsReported) {
  // The extended form keeps all 32 build bits: 0x0A280A28 is 2600 * 65536 + 2600 = 170396200.
  os_version_record r = nt(5, 1, ws);
  r.build = 0x0A280A28;
  r.service_pack = "Service Pack 2";
  const platform_info xp(r);
  EXPECT_EQ(xp.build, 0x0A280A28u);
  EXPECT_EQ(service_pack_text(xp), "Service Pack 2");
  // The line reads "OS version: product, edition (service pack Build: number)", so an empty
  // service pack leaves a blank before "Build", as the ME line shows.
  EXPECT_EQ(os_version_line(xp), "OS version: Microsoft Windows XP, Professional (Service Pack 2 Build: 170396200)");

  const platform_info me(windows_9x(90, ""));
  // ME's 9x build 0x04000457 prints whole: 67108864 + 1111 = 67109975.
  EXPECT_EQ(os_version_line(me), "OS version: Microsoft Windows Millennium Edition, Unknown ( Build: 67109975)");
}

TEST(ClassicPlatformInfo, WindowsRecordsAndTheirNames) {
  os_version_record plain_xp = nt(5, 1, ws);
  // With extended cleared, the classic form gives XP's edition as Unknown although the product
  // type says workstation.
  plain_xp.extended = false;
  // The classic names differ from the extended ones. NT 4 editions carry "4.0", the NT 4
  // enterprise suite on a server gives Advanced Server, 5.2 is the "Server 2003 family", and Vista
  // is not named even though its edition reads Professional.
  const name_case cases[] = {
      {"NT 4 workstation", nt(4, 0, ws), "Microsoft Windows NT", "Workstation 4.0"},
      {"NT 4 enterprise", nt(4, 0, server, os_suite::enterprise), "Microsoft Windows NT", "Advanced Server"},
      {"NT 4 server", nt(4, 0, server, os_suite::datacenter), "Microsoft Windows NT", "Server 4.0"},
      {"2000 professional", nt(5, 0, ws), "Microsoft Windows 2000", "Professional"},
      {"2000 datacenter", nt(5, 0, server, os_suite::datacenter), "Microsoft Windows 2000", "Datacenter Server"},
      {"2000 server with blade", nt(5, 0, server, os_suite::blade), "Microsoft Windows 2000", "Server"},
      {"XP home", nt(5, 1, ws, os_suite::personal), "Microsoft Windows XP", "Home Edition"},
      {"XP without the extended record", plain_xp, "Microsoft Windows XP", "Unknown"},
      {"2003 datacenter", nt(5, 2, server, os_suite::datacenter), "Microsoft Windows Server 2003 family",
       "Datacenter Edition"},
      {"2003 enterprise", nt(5, 2, server, os_suite::enterprise), "Microsoft Windows Server 2003 family",
       "Enterprise Edition"},
      {"2003 web", nt(5, 2, server, os_suite::blade), "Microsoft Windows Server 2003 family", "Web Edition"},
      {"2003 standard", nt(5, 2, server), "Microsoft Windows Server 2003 family", "Standard Edition"},
      {"2003 domain controller", nt(5, 2, dc, os_suite::enterprise), "Microsoft Windows Server 2003 family", "Unknown"},
      {"Vista", vista_family(0, ws, 1), "Unknown", "Professional"},
      {"95 OSR2", windows_9x(0, " B"), "Microsoft Windows 95 OSR2", "Unknown"},
      {"98 SE", windows_9x(10, " A"), "Microsoft Windows 98 SE", "Unknown"},
      {"ME", windows_9x(90, ""), "Microsoft Windows Millennium Edition", "Unknown"},
  };
  for (const name_case& c : cases) {
    const classic::platform_info info(c.record);
    EXPECT_EQ(classic::product_name(info), c.product) << c.what;
    EXPECT_EQ(classic::edition_name(info), c.edition) << c.what;
  }
}

TEST(ClassicPlatformInfo, BuildIsItsLow16BitsAndWindows9xReportsNone) {
  os_version_record r = nt(5, 1, ws);
  r.build = 0x0A280A28;
  r.service_pack = "Service Pack 3";
  // The classic form keeps only the low 16 bits of the build: 0x0A280A28 gives 0x0A28, which is
  // 2600.
  EXPECT_EQ(classic::os_version_line(classic::platform_info(r)),
            "OS version: Microsoft Windows XP, Professional (Service Pack 3 Build: 2600)");

  const classic::platform_info osr2(windows_9x(0, " C"));
  // For the 9x record the classic build is 0 and the service pack text is empty, even though " C"
  // still makes the product 95 OSR2.
  EXPECT_EQ(osr2.build, 0u);
  EXPECT_EQ(classic::service_pack_text(osr2), "");
  EXPECT_EQ(classic::os_version_line(osr2), "OS version: Microsoft Windows 95 OSR2, Unknown ( Build: 0)");
}

// --- Systems that are not Windows -------------------------------------------------------------------

constexpr std::string_view debian_os_release =
    "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
    "NAME=\"Debian GNU/Linux\"\n"
    "VERSION_ID=\"12\"\n"
    "VERSION=\"12 (bookworm)\"\n"
    "ID=debian\n";

TEST(OsVersion, OsReleaseNames) {
  struct test_case {
    std::string_view text;
    const char* name;
  };
  // A non-empty PRETTY_NAME wins, otherwise NAME and VERSION are joined by a space. Single or
  // double quotes are removed and backslash escapes undone, CR LF line ends and comment lines are
  // handled, and text without a name gives "".
  const test_case cases[] = {
      {debian_os_release, "Debian GNU/Linux 12 (bookworm)"},
      {"NAME=Alpine\r\nVERSION='3.19 (edge)'\r\n", "Alpine 3.19 (edge)"},
      {"# PRETTY_NAME=\"commented\"\nNAME=\"Say \\\"hi\\\"\"\n", "Say \"hi\""},
      {"NAME=Plain\n", "Plain"},
      {"PRETTY_NAME=\nNAME=Fallback\nVERSION=1", "Fallback 1"},
      {"", ""},
      {"garbage without equals\n", ""},
  };
  for (const test_case& c : cases) EXPECT_EQ(os_release_name(c.text), c.name) << c.text;
}

TEST(OsVersion, UnixRecordNamesTheSystemInBothGenerations) {
  // Major and minor come from the first two numbers of the release, the build from the third:
  // "6.1.0-18" gives 6, 1 and 0. x86_64 maps to amd64.
  const os_version_record r = unix_os_version("Linux", "6.1.0-18-amd64", "x86_64", debian_os_release);
  EXPECT_EQ(r.platform_id, os_platform::unix_like);
  EXPECT_EQ(r.major, 6u);
  EXPECT_EQ(r.minor, 1u);
  EXPECT_EQ(r.build, 0u);
  EXPECT_EQ(r.processor_architecture, os_processor::amd64);
  // Both forms name the product from the os-release text and the edition as kernel name, release
  // and machine joined by spaces.
  EXPECT_EQ(os_version_line(platform_info(r)),
            "OS version: Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64 x86_64 ( Build: 0)");
  EXPECT_EQ(classic::os_version_line(classic::platform_info(r)),
            "OS version: Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64 x86_64 ( Build: 0)");

  // Here the third number gives build 146 and aarch64 maps to arm64. Without os-release text the
  // product is the kernel name alone.
  const os_version_record bare = unix_os_version("Linux", "5.15.146.1-microsoft-standard-WSL2", "aarch64", "");
  EXPECT_EQ(bare.build, 146u);
  EXPECT_EQ(bare.processor_architecture, os_processor::arm64);
  EXPECT_EQ(product_name(platform_info(bare)), "Linux");
  EXPECT_EQ(edition_name(platform_info(bare)), "Linux 5.15.146.1-microsoft-standard-WSL2 aarch64");
}

TEST(OsVersion, RunningSystemDescribesItself) {
  // read_kernel_names must succeed here. Both forms must then give the same edition, the running
  // kernel's name, release and machine, and a product other than empty or "Unknown".
  platform::kernel_names names;
  ASSERT_EQ(platform::read_kernel_names(names), 0u);
  const platform_info info;
  EXPECT_FALSE(product_name(info).empty());
  EXPECT_NE(product_name(info), "Unknown");
  EXPECT_EQ(edition_name(info), std::string(names.sysname) + " " + names.release + " " + names.machine);
  EXPECT_EQ(edition_name(classic::platform_info()), edition_name(info));
}

}  // namespace
}  // namespace ucl::utils
