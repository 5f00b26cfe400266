/*
 * Computes the newer OS description: product, edition and architecture codes from a version
 * record, then display names from them. The constructor copies build and service pack from every
 * record, takes the Windows 9x product from the release, and hands NT records to detect_nt.
 * detect_nt works from version, product type, suite mask, the R2 flag and the version 6 product
 * info. Names come from find_os_name with the architecture, where product rows use the edition as
 * context and edition rows use the product. Vista and Server 2008 editions also get a bitness
 * suffix.
 */
#include "foundation/utils/platform_info.h"

#include "foundation/utils/os_name_table.h"

namespace ucl::utils {
namespace {

using details::any_architecture;
using details::os_name_row;

// Product codes.
constexpr int vista = 1, server_2008 = 2, server_2003 = 3, xp = 4, windows_2000 = 5, nt4 = 6, millennium = 7,
              windows_98_se = 8, windows_98 = 9, windows_95_osr2 = 10, windows_95 = 11;
// Edition codes that the detection rules name.
constexpr int workstation = 1, home = 2, professional = 3, datacenter = 7, enterprise = 9, web = 12, standard = 13,
              advanced_server = 15, storage_server = 16, server_r2 = 17, compute_cluster = 18;

// The server_2003 rows tied to an edition come first: edition 16 gives "Windows Storage Server
// 2003", 17 gives the R2 name, and any other edition falls to the plain row.
constexpr os_name_row product_names[] = {
    {server_2003, {storage_server}, any_architecture, "Windows Storage Server 2003"},
    {server_2003, {server_r2}, any_architecture, "Windows Server 2003 R2"},
    {server_2003, {}, any_architecture, "Windows Server 2003"},
    {vista, {}, any_architecture, "Microsoft Windows Vista"},
    {server_2008, {}, any_architecture, "Windows Server 2008"},
    {xp, {}, any_architecture, "Microsoft Windows XP"},
    {windows_2000, {}, any_architecture, "Microsoft Windows 2000"},
    {nt4, {}, any_architecture, "Microsoft Windows NT 4"},
    {millennium, {}, any_architecture, "Microsoft Windows Millennium Edition"},
    {windows_98_se, {}, any_architecture, "Microsoft Windows 98 SE"},
    {windows_98, {}, any_architecture, "Microsoft Windows 98"},
    {windows_95_osr2, {}, any_architecture, "Microsoft Windows 95 OSR2"},
    {windows_95, {}, any_architecture, "Microsoft Windows 95"},
};

// Aliases so the edition rows below can name an architecture.
constexpr int x64 = os_architecture::x64, itanium = os_architecture::itanium;

// Edition codes are numeric here. For one code, architecture-specific rows precede
// any-architecture rows, and product-specific rows precede the catch-all. Edition 9 on server_2003
// gives "Enterprise x64 Edition" on x64, the Itanium name on itanium, and "Enterprise Edition"
// otherwise. On windows_2000 it gives "Advanced Server".
constexpr os_name_row edition_names[] = {
    {1, {nt4}, any_architecture, "Workstation"},
    {2, {xp}, any_architecture, "Home Edition"},
    {3, {xp}, x64, "Professional x64 Edition"},
    {3, {xp, windows_2000}, any_architecture, "Professional"},
    {4, {}, any_architecture, "Ultimate Edition"},
    {5, {}, any_architecture, "Home Premium Edition"},
    {6, {}, any_architecture, "Home Basic Edition"},
    {7, {server_2003}, x64, "Datacenter x64 Edition"},
    {7, {server_2003}, itanium, "Datacenter Edition for Itanium-based Systems"},
    {7, {server_2003}, any_architecture, "Datacenter Edition"},
    {7, {windows_2000}, any_architecture, "Datacenter Server"},
    {7, {vista, server_2008}, any_architecture, "Datacenter Edition"},
    {8, {vista, server_2008}, any_architecture, "Datacenter Edition (core installation)"},
    {9, {server_2003}, x64, "Enterprise x64 Edition"},
    {9, {server_2003}, itanium, "Enterprise Edition for Itanium-based Systems"},
    {9, {server_2003}, any_architecture, "Enterprise Edition"},
    {9, {vista, server_2008, nt4}, any_architecture, "Enterprise Edition"},
    {9, {}, any_architecture, "Advanced Server"},
    {10, {}, itanium, "Enterprise Edition for Itanium-based Systems"},
    {10, {}, any_architecture, "Enterprise Edition"},
    {11, {}, any_architecture, "Enterprise Edition (core installation)"},
    {12, {vista, server_2008}, any_architecture, "Web Server Edition"},
    {12, {}, any_architecture, "Web Edition"},
    {13, {server_2003}, x64, "Standard x64 Edition"},
    {13, {server_2003}, any_architecture, "Standard Edition"},
    {13, {windows_2000, nt4}, any_architecture, "Server"},
    {13, {vista, server_2008}, any_architecture, "Standard Edition"},
    {14, {}, any_architecture, "Standard Edition (core installation)"},
    {15, {windows_2000}, any_architecture, "Advanced Server"},
    {18, {server_2003}, any_architecture, "Compute Cluster Edition"},
    {18, {vista, server_2008}, any_architecture, "Cluster Server Edition"},
    {19, {}, any_architecture, "Business Edition"},
    {20, {}, any_architecture, "Starter Edition"},
    {21, {}, any_architecture, "Small Business Server"},
    {22, {}, any_architecture, "Small Business Server Premium Edition"},
};

// The product type that version 6 reports (GetProductInfo) and the edition it stands for.
struct product_type_row {
  // Compared with the record's product_info. The loop in detect_nt checks every row, so the last
  // match wins and no match leaves the edition unchanged.
  std::uint32_t product_type;
  // An edition code from the edition_names table, e.g. 1 maps to 4, "Ultimate Edition".
  int edition;
};
// clang-format off
constexpr product_type_row version_6_editions[] = {
    {1, 4},   {2, 6},   {3, 5},   {4, 9},   {6, 19},  {7, 13},  {8, 7},   {9, 21}, {10, 10},
    {11, 20}, {12, 8},  {13, 14}, {14, 11}, {15, 10}, {17, 12}, {18, 18}, {25, 22},
};
// clang-format on
constexpr std::uint32_t enterprise_server_ia64 = 15;

// Every other processor, including intel and arm64, counts as x86_or_other.
int architecture_of(std::uint16_t processor) {
  if (processor == os_processor::ia64) return os_architecture::itanium;
  if (processor == os_processor::amd64) return os_architecture::x64;
  return os_architecture::x86_or_other;
}

// Indexed by windows_9x_release.
constexpr int windows_9x_products[] = {0, windows_95, windows_95_osr2, windows_98, windows_98_se, millennium};

// Same indexing as the release enum: none gives 0.
int windows_9x_product(const os_version_record& record) {
  return windows_9x_products[static_cast<int>(windows_9x_release_of(record))];
}

void detect_nt(const os_version_record& r, platform_info& info) {
  auto has = [&](std::uint16_t suite) { return (r.suite_mask & suite) != 0; };
  const bool is_workstation = r.product_type == os_product_type::workstation;
  // Set first because the 5.2 branch reads it to spot x64 workstations.
  info.architecture = architecture_of(r.processor_architecture);

  // NT4 servers split on the enterprise suite. Lookup gives "Enterprise Edition" for 9 and
  // "Server" for 13, and a domain controller keeps edition 0.
  if (r.major == 4) {
    info.product = nt4;
    if (is_workstation) info.edition = workstation;
    else if (r.product_type == os_product_type::server)
      info.edition = has(os_suite::enterprise) ? enterprise : standard;
  } else if (r.major == 5 && r.minor == 0) {
    // Enterprise maps to advanced_server (15) here, which only has a windows_2000 row.
    info.product = windows_2000;
    if (is_workstation) info.edition = professional;
    else if (has(os_suite::datacenter)) info.edition = datacenter;
    else if (has(os_suite::enterprise)) info.edition = advanced_server;
    else info.edition = standard;
  } else if (r.major == 5 && r.minor == 1) {
    // The product type is not consulted; only the personal suite decides between Home and
    // Professional.
    info.product = xp;
    info.edition = has(os_suite::personal) ? home : professional;
  } else if (r.major == 5 && r.minor == 2) {
    info.product = server_2003;
    if (r.server_r2) info.edition = server_r2;
    else if (r.suite_mask == os_suite::storage_server) info.edition = storage_server;
    else if (is_workstation && info.architecture == os_architecture::x64) {
      // A 5.2 workstation on x64 is reported as XP Professional, which the table names
      // "Professional x64 Edition".
      info.product = xp;
      info.edition = professional;
    } else info.edition = standard;
    // The server suites decide the edition in the end, so R2 and Storage Server read as plain 2003.
    if (!is_workstation) {
      // The order decides mixed masks: a mask of 0x4000 alone gives compute_cluster (18), "Compute
      // Cluster Edition".
      if (has(os_suite::datacenter)) info.edition = datacenter;
      else if (has(os_suite::enterprise)) info.edition = enterprise;
      else if (has(os_suite::compute_server)) info.edition = compute_cluster;
      else if (has(os_suite::blade)) info.edition = web;
      else info.edition = standard;
    }
  } else if (r.major == 6) {
    // Any product type but workstation, including a domain controller, counts as Server 2008.
    info.product = is_workstation ? vista : server_2008;
    for (const auto& row : version_6_editions)
      if (row.product_type == r.product_info) info.edition = row.edition;
    // Product info 15 maps to edition 10 and forces itanium, so row {10, {}, itanium} gives the
    // Itanium name whatever processor was reported.
    if (r.product_info == enterprise_server_ia64) info.architecture = os_architecture::itanium;
  }
}

}  // namespace

platform_info::platform_info() : platform_info(read_os_version()) {}

// Build and service pack are kept for every platform, so a Unix record logs its third kernel
// number as the build.
platform_info::platform_info(const os_version_record& record)
    : build(record.build), service_pack(record.service_pack), system_name(record.system_name), kernel(record.kernel) {
  if (record.platform_id == os_platform::windows_9x) product = windows_9x_product(record);
  else if (record.platform_id == os_platform::windows_nt) detect_nt(record, *this);
}

std::string product_name(const platform_info& info) {
  if (!info.system_name.empty()) return info.system_name;
  // The edition is the context that selects the Storage Server and R2 product names.
  return std::string(details::find_os_name(product_names, info.product, info.edition, info.architecture));
}

std::string edition_name(const platform_info& info) {
  if (!info.kernel.empty()) return info.kernel;
  std::string name(details::find_os_name(edition_names, info.edition, info.product, info.architecture));
  // The suffix applies only to Vista and Server 2008, is added even to "Unknown", and Itanium gets
  // none.
  if (info.product == vista || info.product == server_2008) {
    if (info.architecture == os_architecture::x86_or_other) name += ", 32-bit";
    else if (info.architecture == os_architecture::x64) name += ", 64-bit";
  }
  return name;
}

std::string service_pack_text(const platform_info& info) { return info.service_pack; }

std::string os_version_line(const platform_info& info) {
  // Both overloads live in this namespace, so the four-argument one is chosen by its arguments.
  return os_version_line(product_name(info), edition_name(info), info.service_pack, info.build);
}

}  // namespace ucl::utils
