// qm-reg: reads and writes values of the registry stand-in from the shell, so a workstation's
// settings (the database location, the shape generator) can be made without editing hive files.
//   qm-reg set <hive> <key path> <value name> <REG_SZ|REG_EXPAND_SZ|REG_DWORD> <data>
//   qm-reg get <hive> <key path> <value name>
//   qm-reg delete <hive> <key path> <value name>
// <hive> is HKCU, HKLM, HKCR, HKU or the full HKEY_ name. Texts are UTF-8. The registry folder is
// the one QM_REGISTRY_DIR names, as for every program of the system.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/system/file_size_limit.h"
#include "platform/system/system_message.h"
#include "platform/text/text.h"

namespace reg = platform::registry;
using platform::text::utf8_to_wide;

namespace {

std::optional<reg::hive_id> parse_hive(std::string_view name) {
  const struct {
    const char* short_name;
    reg::hive_id hive;
  } hives[] = {{"HKCU", reg::hive_id::current_user},
               {"HKLM", reg::hive_id::local_machine},
               {"HKCR", reg::hive_id::classes_root},
               {"HKU", reg::hive_id::users}};
  for (const auto& row : hives)
    if (platform::text::iequals(name, std::string_view(row.short_name)) ||
        platform::text::iequals(name, reg::hive_name(row.hive)))
      return row.hive;
  return std::nullopt;
}

std::optional<reg::data_type> parse_type(std::string_view name) {
  if (name == "REG_SZ") return reg::REG_SZ;
  if (name == "REG_EXPAND_SZ") return reg::REG_EXPAND_SZ;
  if (name == "REG_DWORD") return reg::REG_DWORD;
  return std::nullopt;
}

int fail(platform::win32_error code, const std::string& what) {
  std::cerr << "qm-reg: " << what << ": " << platform::system_message(code).value_or("error " + std::to_string(code));
  return 1;
}

int usage() {
  std::cerr << "usage: qm-reg set <hive> <key path> <value name> <REG_SZ|REG_EXPAND_SZ|REG_DWORD> <data>\n"
               "       qm-reg get <hive> <key path> <value name>\n"
               "       qm-reg delete <hive> <key path> <value name>\n";
  return 2;
}

int set(reg::hive_id hive, const std::wstring& path, const std::wstring& name, reg::data_type type,
        const std::string& data) {
  std::vector<std::uint8_t> bytes;
  if (type == reg::REG_DWORD) {
    const auto number = platform::text::parse_integer(data);
    if (!number || *number < 0 || *number > 0xFFFFFFFFLL) return usage();
    bytes = reg::dword_data(static_cast<std::uint32_t>(*number));
  } else {
    bytes = reg::string_data(utf8_to_wide(data));
  }
  reg::key_handle key;
  if (const auto rc = reg::create_key(reg::key_handle(hive), path, reg::KEY_SET_VALUE, key))
    return fail(rc, "create key");
  if (const auto rc = reg::set_value(key, name, type, bytes)) return fail(rc, "set value");
  return 0;
}

int get(reg::hive_id hive, const std::wstring& path, const std::wstring& name) {
  reg::key_handle key;
  if (const auto rc = reg::open_key(reg::key_handle(hive), path, reg::KEY_QUERY_VALUE, key))
    return fail(rc, "open key");
  reg::data_type type = reg::REG_NONE;
  std::vector<std::uint8_t> data;
  if (const auto rc = reg::get_value(key, name, type, data)) return fail(rc, "get value");
  if (type == reg::REG_DWORD && data.size() == 4) std::cout << reg::dword_of(data) << '\n';
  else if (reg::is_string_type(type)) std::cout << platform::text::wide_to_utf8(reg::text_of(data)) << '\n';
  else std::cout << "(" << data.size() << " bytes of type " << type << ")\n";
  return 0;
}

int remove(reg::hive_id hive, const std::wstring& path, const std::wstring& name) {
  reg::key_handle key;
  if (const auto rc = reg::open_key(reg::key_handle(hive), path, reg::KEY_SET_VALUE, key)) return fail(rc, "open key");
  if (const auto rc = reg::delete_value(key, name)) return fail(rc, "delete value");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::fail_writes_past_file_size_limit();
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 4) return usage();
  const auto hive = parse_hive(args[1]);
  if (!hive) return usage();
  const std::wstring path = utf8_to_wide(args[2]);
  const std::wstring name = utf8_to_wide(args[3]);
  if (args[0] == "set" && args.size() == 6) {
    const auto type = parse_type(args[4]);
    return type ? set(*hive, path, name, *type, args[5]) : usage();
  }
  if (args[0] == "get" && args.size() == 4) return get(*hive, path, name);
  if (args[0] == "delete" && args.size() == 4) return remove(*hive, path, name);
  return usage();
}
