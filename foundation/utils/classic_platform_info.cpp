/*
 * Turns a version record into the older-generation OS description and its log line. The
 * constructor picks a product code from the Windows 9x release or from the NT major and minor
 * version. For NT it also keeps build and service pack, and, when the record has its extended
 * part, it derives an edition from the product type and suite mask. The name functions look these
 * codes up in two tables through find_os_name, where the first fitting row wins and the edition
 * table uses the product as context. A non-empty system_name or kernel, which only a non-Windows
 * record fills, replaces the lookups.
 */
#include "foundation/utils/classic_platform_info.h"

#include "foundation/utils/os_name_table.h"

namespace ucl::utils::classic {
namespace {

using details::any_architecture;
using details::os_name_row;

// Product codes.
constexpr int server_2003 = 1, xp = 2, windows_2000 = 3, nt = 4, millennium = 5, windows_98_se = 6, windows_98 = 7,
              windows_95_osr2 = 8, windows_95 = 9;
// Edition codes.
constexpr int workstation_4 = 1, home = 2, professional = 3, datacenter = 4, enterprise = 5, web = 6, standard = 7;

// Every row has an empty context, so the name depends on the code alone; code 0, or any code not
// listed, gives "Unknown".
constexpr os_name_row product_names[] = {
    {server_2003, {}, any_architecture, "Microsoft Windows Server 2003 family"},
    {xp, {}, any_architecture, "Microsoft Windows XP"},
    {windows_2000, {}, any_architecture, "Microsoft Windows 2000"},
    {nt, {}, any_architecture, "Microsoft Windows NT"},
    {millennium, {}, any_architecture, "Microsoft Windows Millennium Edition"},
    {windows_98_se, {}, any_architecture, "Microsoft Windows 98 SE"},
    {windows_98, {}, any_architecture, "Microsoft Windows 98"},
    {windows_95_osr2, {}, any_architecture, "Microsoft Windows 95 OSR2"},
    {windows_95, {}, any_architecture, "Microsoft Windows 95"},
};

// For a shared code, rows tied to a product come before the catch-all row, since the first fitting
// row wins. Datacenter on server_2003 gives "Datacenter Edition", and on windows_2000 gives
// "Datacenter Server". Standard gives "Server" on windows_2000 and "Server 4.0" otherwise.
constexpr os_name_row edition_names[] = {
    {workstation_4, {}, any_architecture, "Workstation 4.0"},
    {home, {}, any_architecture, "Home Edition"},
    {professional, {}, any_architecture, "Professional"},
    {datacenter, {server_2003}, any_architecture, "Datacenter Edition"},
    {datacenter, {}, any_architecture, "Datacenter Server"},
    {enterprise, {server_2003}, any_architecture, "Enterprise Edition"},
    {enterprise, {}, any_architecture, "Advanced Server"},
    {web, {}, any_architecture, "Web Edition"},
    {standard, {server_2003}, any_architecture, "Standard Edition"},
    {standard, {windows_2000}, any_architecture, "Server"},
    {standard, {}, any_architecture, "Server 4.0"},
};

// Indexed by windows_9x_release.
constexpr int windows_9x_products[] = {0, windows_95, windows_95_osr2, windows_98, windows_98_se, millennium};

// The enum's underlying values 0 to 5 index the array, so none maps to 0 and the product reads
// "Unknown".
int windows_9x_product(const os_version_record& record) {
  return windows_9x_products[static_cast<int>(windows_9x_release_of(record))];
}

// Major 4 is NT whatever the minor. Only 5.0, 5.1 and 5.2 are known beyond that, so version 6
// gives 0.
int nt_product(const os_version_record& r) {
  if (r.major == 4) return nt;
  if (r.major != 5) return 0;
  switch (r.minor) {
    case 0: return windows_2000;
    case 1: return xp;
    case 2: return server_2003;
    default: return 0;
  }
}

// Workstations split on major 4 and the personal suite; 5.2 workstations read as Professional.
// Only the server product type goes on, so a domain controller (type 2) gets 0 and reads
// "Unknown".
int nt_edition(const os_version_record& r) {
  auto has = [&](std::uint16_t suite) { return (r.suite_mask & suite) != 0; };
  if (r.product_type == os_product_type::workstation) {
    if (r.major == 4) return workstation_4;
    return has(os_suite::personal) ? home : professional;
  }
  if (r.product_type != os_product_type::server) return 0;
  const bool v5_2 = r.major == 5 && r.minor == 2;
  const bool v5_0 = r.major == 5 && r.minor == 0;
  // Datacenter is tested before enterprise, so a 5.2 mask of 0x0082 gives datacenter. Enterprise
  // applies on any server version: 5.0 with 0x0002 gives enterprise, which the table names
  // "Advanced Server".
  if ((v5_2 || v5_0) && has(os_suite::datacenter)) return datacenter;
  if (has(os_suite::enterprise)) return enterprise;
  if (v5_2 && has(os_suite::blade)) return web;
  return standard;
}

}  // namespace

platform_info::platform_info() : platform_info(read_os_version()) {}

// system_name and kernel are copied from every record; for a Unix-like record product stays 0.
platform_info::platform_info(const os_version_record& record) : system_name(record.system_name), kernel(record.kernel) {
  if (record.platform_id == os_platform::windows_9x) {
    product = windows_9x_product(record);
  } else if (record.platform_id == os_platform::windows_nt) {
    product = nt_product(record);
    // Without the extended part the suite mask and product type are 0, so edition stays 0
    // ("Unknown").
    if (record.extended) edition = nt_edition(record);
    // The field is 16 bits wide: build 0x00010A28 keeps 0x0A28, which is 2600.
    build = static_cast<std::uint16_t>(record.build & 0xFFFFu);
    // On Windows 9x the service-pack text only tells releases apart and is not kept.
    service_pack = record.service_pack;
  }
}

// Product rows need no context, so 0 is passed.
std::string product_name(const platform_info& info) {
  if (!info.system_name.empty()) return info.system_name;
  return std::string(details::find_os_name(product_names, info.product, 0, any_architecture));
}

// The product is passed as context so the product-specific edition rows can fit.
std::string edition_name(const platform_info& info) {
  if (!info.kernel.empty()) return info.kernel;
  return std::string(details::find_os_name(edition_names, info.edition, info.product, any_architecture));
}

std::string service_pack_text(const platform_info& info) { return info.service_pack; }

// Qualified because inside this namespace the unqualified name finds only the one-argument
// overload here, which would hide the string_view overload in ucl::utils. The 16-bit build widens
// to 32 bits.
std::string os_version_line(const platform_info& info) {
  return utils::os_version_line(product_name(info), edition_name(info), info.service_pack, info.build);
}

}  // namespace ucl::utils::classic
