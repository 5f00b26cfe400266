#include "foundation/utils/registry.h"

#include <vector>

#include "foundation/errors/checked_retcode.h"
#include "platform/text/text.h"

namespace ucl::utils {
namespace {

namespace reg = platform::registry;

bool is_text_type(reg::data_type type) {
  return type == reg::REG_SZ || type == reg::REG_EXPAND_SZ || type == reg::REG_DWORD;
}

// The value's data, or nothing (false) when its type is not one read as text. Char is the code
// unit of the text the caller wants: char for the ANSI form, wchar_t for the stored UTF-16.
template <class char_type, class name_type>
bool read_text(const registry_key& key, name_type value_name, std::basic_string<char_type>& text) {
  reg::data_type type = reg::REG_NONE;
  std::uint32_t size = 0;
  query_registry_value(key, value_name, nullptr, &type, &size);
  if (!is_text_type(type)) return false;

  // One code unit more than the data, so that text stored without its NUL still ends in one.
  std::vector<std::uint8_t> data(size + sizeof(char_type), 0);
  query_registry_value(key, value_name, data.data(), &type, &size);
  data.resize(size);
  if (type == reg::REG_DWORD) {
    const std::string number = std::to_string(reg::dword_of(data));
    text.assign(number.begin(), number.end());
  } else if constexpr (sizeof(char_type) == 1) {
    const std::string stored(data.begin(), data.end());
    text = stored.substr(0, stored.find('\0'));
  } else {
    text = reg::text_of(data);
  }
  return true;
}

}  // namespace

registry_key open_registry_key(std::string_view key_path, int flags) {
  const reg::hive_id hive =
      (flags & registry_flags::local_machine) ? reg::hive_id::local_machine : reg::hive_id::current_user;
  const reg::access_mask access =
      (flags & registry_flags::read_write) ? reg::KEY_QUERY_VALUE | reg::KEY_SET_VALUE : reg::KEY_QUERY_VALUE;
  reg::key_handle key;
  win32_retcode opened = reg::open_key(hive, key_path, access, key);
  return registry_key(std::move(key));
}

void query_registry_value(const registry_key& key, std::string_view value_name, std::uint8_t* data,
                          reg::data_type* type, std::uint32_t* size) {
  win32_retcode queried = reg::query_value(key.handle(), value_name, type, data, size);
}

void query_registry_value(const registry_key& key, std::wstring_view value_name, std::uint8_t* data,
                          reg::data_type* type, std::uint32_t* size) {
  win32_retcode queried = reg::query_value(key.handle(), value_name, type, data, size);
}

bool read_registry_value(registry_key key, std::string_view value_name, std::string& text) {
  return read_text<char>(key, value_name, text);
}

bool read_registry_value(registry_key key, std::wstring_view value_name, std::wstring& text) {
  return read_text<wchar_t>(key, value_name, text);
}

bool read_registry_string(std::string_view value_name, std::string& text, std::string_view key_path) {
  try {
    if (read_registry_value(open_registry_key(key_path, registry_flags::current_user), value_name, text)) return true;
  } catch (const win32_retcode& failure) {
    // Only a key or value the user lacks sends the read on to the machine; a refusal is the answer.
    if (failure.code() != platform::win32::file_not_found) throw;
  }
  return read_registry_value(open_registry_key(key_path, registry_flags::local_machine), value_name, text);
}

}  // namespace ucl::utils
