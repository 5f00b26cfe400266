/*
 * Reads and writes registry values under a root given as a small signed number, which root_hive
 * turns into a hive, and every path, name and text is converted to ANSI before it reaches the
 * registry layer. Each write opens its key with the single right it needs and returns quietly when
 * the key cannot be opened. CreateKeyPath builds a path one level at a time, so SaveValue calls it
 * before SetValue opens the finished key. QueryValue turns strings, DWORDs and binary data into
 * text, each in its own way, and gives an empty text on any failure. SplitFirst is the path
 * splitter CreateKeyPath walks with.
 */
#include "addin/registry/registry_helpers.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "addin/services/run_time_errors.h"
#include "platform/registry/registry.h"
#include "platform/text/text.h"

namespace addin::Registry {
namespace {

namespace reg = platform::registry;

// Query, set, create sub-key, enumerate, notify and create link: what QueryValue opens with, so a
// key the user may read but not write reads as empty.
constexpr reg::access_mask query_access = 0x3F;

// A negative root raises an overflow error. Any other root is added to 0x80000000, so root 2 asks
// for handle 0x80000002, and hive_from_handle gives no hive for a handle it does not know.
std::optional<reg::hive_id> root_hive(std::int16_t root) {
  if (root < 0) raise_error(platform::run_time_error::overflow);
  return reg::hive_from_handle(0x80000000u + static_cast<std::uint32_t>(root));
}

// Opens root \ path; an unknown root opens nothing.
bool open(std::int16_t root, const std::wstring& path, reg::access_mask access, reg::key_handle& key) {
  const auto hive = root_hive(root);
  return hive && reg::open_key(*hive, std::string_view(platform::text::wide_to_ansi(path)), access, key) ==
                     platform::win32::success;
}

std::wstring text_value(const std::vector<std::uint8_t>& data) {
  std::string bytes(data.begin(), data.end());
  // Keeps the bytes before the first NUL. This drops the terminator and, for REG_MULTI_SZ, every
  // string after the first.
  bytes = bytes.substr(0, bytes.find('\0'));
  return platform::text::ansi_to_wide(bytes);
}

std::wstring dword_value(const std::vector<std::uint8_t>& data) {
  // Read as signed, so a DWORD with all bits set comes back as "-1".
  return std::to_wstring(static_cast<std::int32_t>(reg::dword_of(data)));
}

std::wstring binary_value(const std::vector<std::uint8_t>& data) {
  std::wstring text;
  for (const std::uint8_t byte : data) {
    wchar_t digits[4];
    // Each byte becomes two hex digits and a blank, which is three characters plus the terminator
    // in the buffer of 4. For example, bytes 0A FF give "0A FF " with a trailing blank.
    std::swprintf(digits, 4, L"%02X ", static_cast<unsigned>(byte));
    text += digits;
  }
  return text;
}

}  // namespace

void SaveValue(std::int16_t root, const std::wstring& key_path, const std::wstring& value_name,
               const std::wstring& text) {
  CreateKeyPath(root, key_path);
  // The length passed is the text's character count, and SetValue writes at most that many of the
  // ANSI bytes.
  SetValue(root, key_path, value_name, reg::REG_SZ, text, static_cast<std::uint32_t>(text.size()));
}

void CreateKeyPath(std::int16_t root, const std::wstring& key_path) {
  std::wstring rest = key_path;
  std::wstring done;
  // For "A\B\C" the loop creates A under the root and then B under A, and C is created under A\B
  // after the loop. Each level must exist before it can be opened as the next one's parent.
  while (rest.find(L'\\') != std::wstring::npos) {
    const std::wstring part = SplitFirst(rest, L"\\");
    CreateKey(root, done, part);
    done = done.empty() ? part : done + L"\\" + part;
  }
  CreateKey(root, done, rest);
}

void CreateKey(std::int16_t root, const std::wstring& parent_path, const std::wstring& sub_key_name) {
  reg::key_handle parent;
  // Failures stay silent: an unopenable parent creates nothing, and the result of create_key is
  // not looked at.
  if (!open(root, parent_path, reg::KEY_CREATE_SUB_KEY, parent)) return;
  reg::key_handle created;
  reg::create_key(parent, std::string_view(platform::text::wide_to_ansi(sub_key_name)), query_access, created);
}  // both keys close here

void SetValue(std::int16_t root, const std::wstring& key_path, const std::wstring& value_name, std::uint32_t value_type,
              const std::wstring& data, std::uint32_t length) {
  reg::key_handle key;
  if (!open(root, key_path, reg::KEY_SET_VALUE, key)) return;
  const std::string bytes = platform::text::wide_to_ansi(data);
  const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data());
  reg::set_value(key, std::string_view(platform::text::wide_to_ansi(value_name)), value_type,
                 std::span<const std::uint8_t>(first, std::min<std::size_t>(length, bytes.size())));
}

std::wstring QueryValue(std::int16_t root, const std::wstring& key_path, const std::wstring& value_name) {
  reg::key_handle key;
  if (!open(root, key_path, query_access, key)) return {};
  const std::string name = platform::text::wide_to_ansi(value_name);
  reg::data_type type = reg::REG_NONE;
  std::uint32_t size = 0;
  // The first call asks only for the size. The second fills a buffer of that size, and size is
  // then cut to what it actually wrote.
  if (reg::query_value(key, std::string_view(name), &type, nullptr, &size) != platform::win32::success) return {};
  std::vector<std::uint8_t> data(size);
  if (reg::query_value(key, std::string_view(name), &type, data.data(), &size) != platform::win32::success) return {};
  data.resize(size);
  switch (type) {
    case reg::REG_SZ:
    case reg::REG_EXPAND_SZ:
    case reg::REG_MULTI_SZ: return text_value(data);
    case reg::REG_DWORD: return dword_value(data);
    case reg::REG_BINARY: return binary_value(data);
    // Other types come back as an empty text, just like a failed open or query. Either way the
    // result cannot be told apart from a value that is really empty.
    default: return {};
  }
}

std::wstring SplitFirst(std::wstring& source, std::wstring_view delimiter) {
  const auto at = source.find(delimiter);
  // With no delimiter the whole source is returned and source is left empty. Otherwise "A\B"
  // returns "A" and leaves "B".
  if (at == std::wstring::npos) return std::exchange(source, std::wstring());
  std::wstring first = source.substr(0, at);
  source.erase(0, at + delimiter.size());
  return first;
}

}  // namespace addin::Registry
