/*
 * Writes, removes and reads the default values of a COM class's keys under the classes root.
 * write_class_keys writes each key through write_default. remove_class_keys deletes them through
 * delete_keys, leaving the ProgID to any class that has since claimed it. registered_clsid and
 * registered_server read through read_default. They answer nothing for a missing key, a value that
 * is no string, a text that parses to no id, or an empty server path.
 */
#include "platform/com/class_registration.h"

#include <vector>

#include "platform/file/path_text.h"
#include "platform/registry/registry.h"

namespace platform::com {
namespace reg = platform::registry;

namespace {

// Creates the key as needed and sets its unnamed value; the first registry error is returned.
win32_error write_default(std::wstring_view path, std::wstring_view text) {
  reg::key_handle key;
  if (const auto error = reg::create_key(reg::hive_id::classes_root, path, reg::KEY_ALL_ACCESS, key)) return error;
  return reg::set_value(key, std::wstring_view(), reg::REG_SZ, reg::string_data(text));
}

std::optional<std::wstring> read_default(std::wstring_view path) {
  reg::key_handle key;
  if (reg::open_key(reg::hive_id::classes_root, path, reg::KEY_QUERY_VALUE, key) != 0) return std::nullopt;
  reg::data_type type = reg::REG_NONE;
  std::vector<std::uint8_t> data;
  // A value of another type is treated like a missing one.
  if (reg::get_value(key, std::wstring_view(), type, data) != 0 || !reg::is_string_type(type)) return std::nullopt;
  return reg::text_of(data);
}

// Deletes the keys deepest first; a key that is already gone is no failure.
win32_error delete_keys(const std::vector<std::wstring>& deepest_first) {
  for (const auto& path : deepest_first) {
    const auto error = reg::delete_key(reg::hive_id::classes_root, std::wstring_view(path));
    // Any other error stops the loop and leaves the later keys in place.
    if (error != 0 && error != win32::file_not_found) return error;
  }
  return win32::success;
}

}  // namespace

win32_error write_class_keys(const class_keys& keys) {
  const std::wstring clsid_key = L"CLSID\\" + to_wstring(keys.clsid);
  // The keys are written in this order; a failure returns at once and leaves the keys already
  // written behind.
  for (const auto& [path, text] : {
           std::pair<std::wstring, std::wstring>{keys.prog_id, keys.description},
           {keys.prog_id + L"\\CLSID", to_wstring(keys.clsid)},
           {clsid_key, keys.description},
           {clsid_key + L"\\InprocServer32", platform::file::path_to_text(keys.server)},
           {clsid_key + L"\\ProgID", keys.prog_id},
       }) {
    if (const auto error = write_default(path, text)) return error;
  }
  return win32::success;
}

win32_error remove_class_keys(std::wstring_view prog_id, const CLSID& clsid) {
  const std::wstring clsid_key = L"CLSID\\" + to_wstring(clsid);
  if (const auto error = delete_keys({clsid_key + L"\\InprocServer32", clsid_key + L"\\ProgID", clsid_key}))
    return error;
  // The ProgID may have been taken over by another class since; leave it to that class then.
  const auto registered = registered_clsid(prog_id);
  // The ProgID keys are deleted when they name this class or no class; a ProgID now pointing at
  // another class keeps its keys.
  if (registered && *registered != clsid) return win32::success;
  const std::wstring prog_key(prog_id);
  return delete_keys({prog_key + L"\\CLSID", prog_key});
}

std::optional<CLSID> registered_clsid(std::wstring_view prog_id) {
  // An empty ProgID answers nothing without touching the registry.
  if (prog_id.empty()) return std::nullopt;
  const auto text = read_default(std::wstring(prog_id) + L"\\CLSID");
  return text ? parse_guid(*text) : std::nullopt;
}

std::optional<std::filesystem::path> registered_server(const CLSID& clsid) {
  const auto text = read_default(L"CLSID\\" + to_wstring(clsid) + L"\\InprocServer32");
  if (!text || text->empty()) return std::nullopt;
  return platform::file::text_to_path(*text);
}

}  // namespace platform::com
