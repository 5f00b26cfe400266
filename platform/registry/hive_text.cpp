/*
 * Converts a hive's key tree to a line-based text and back. write_hive_text writes a header naming
 * the hive, then write_key walks the tree depth first, emitting a bracketed path line per key and
 * one line per value, with names and text passed through escape and data through data_text.
 * read_hive_text checks the header, then reads line by line: each bracketed line creates the keys
 * on its path under the root and becomes the current key for the value lines after it, which
 * parse_value_line stores with put_value. Any line that does not parse makes the whole read give
 * nothing.
 */
#include "platform/registry/hive_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/text/text.h"

namespace platform::registry {
namespace {

constexpr std::string_view format_suffix = ", format 1";

// read_hive_text compares the first line against this whole string, after dropping a trailing CR,
// so a file written for another hive, or with another suffix, is refused.
std::string header_line(hive_id hive) {
  return "Quillmark registry hive " + std::string(hive_name(hive)) + std::string(format_suffix);
}

// --- Names and text ---------------------------------------------------------------------------------

bool needs_escape(wchar_t c) {
  // The unsigned view makes the range checks hold whatever the width and sign of wchar_t are. %,
  // quotes and brackets are escaped because they delimit escapes, names and paths, and surrogates
  // and values above 0x10FFFF because UTF-8 cannot carry them.
  const auto u = static_cast<std::uint32_t>(c);
  return c == L'%' || c == L'"' || c == L'[' || c == L']' || u < 0x20 || u == 0x7F || (u >= 0xD800 && u <= 0xDFFF) ||
         u > 0x10FFFF;
}

// Plain characters are converted to UTF-8 in runs, one conversion per run. Each escaped character
// becomes %{hex} in lowercase without leading zeros: L"a\"b" gives a%{22}b, and a tab gives %{9}.
std::string escape(std::wstring_view text) {
  std::string out;
  std::size_t plain_start = 0;
  // flush runs before each escape and once after the loop, so plain text after the last escape is
  // kept.
  auto flush = [&](std::size_t end) { out += text::wide_to_utf8(text.substr(plain_start, end - plain_start)); };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!needs_escape(text[i])) continue;
    flush(i);
    char code[16];
    std::snprintf(code, sizeof code, "%%{%x}", static_cast<unsigned>(static_cast<std::uint32_t>(text[i])));
    out += code;
    plain_start = i + 1;
  }
  flush(text.size());
  return out;
}

// Reverses escape: a%{22}b gives a"b. Nothing is returned for a % not followed by "{", a missing
// "}", or digits that are empty or not all hexadecimal.
std::optional<std::wstring> unescape(std::string_view text) {
  std::wstring out;
  std::size_t plain_start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '%') {
      ++i;
      continue;
    }
    out += text::utf8_to_wide(text.substr(plain_start, i - plain_start));
    // The first "}" after the % closes the escape, so "%{2}}" reads as code 2 followed by a plain
    // "}".
    const std::size_t close = text.find('}', i);
    if (i + 1 >= text.size() || text[i + 1] != '{' || close == std::string_view::npos) return std::nullopt;
    const std::string_view digits = text.substr(i + 2, close - i - 2);
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
    // The digits must be used up entirely, so "%{2g}" fails, and so does a value too large for 32
    // bits, which from_chars reports as an error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    out.push_back(static_cast<wchar_t>(code));
    i = close + 1;
    plain_start = i;
  }
  // Adds the plain text after the last escape, or the whole text when there was none.
  out += text::utf8_to_wide(text.substr(plain_start));
  return out;
}

// --- Types ------------------------------------------------------------------------------------------

struct type_name {
  data_type type;
  std::string_view name;
};
// Known types are written by name; any other type is written as its decimal number.
constexpr type_name type_names[] = {
    {REG_NONE, "REG_NONE"},     {REG_SZ, "REG_SZ"},       {REG_EXPAND_SZ, "REG_EXPAND_SZ"},
    {REG_BINARY, "REG_BINARY"}, {REG_DWORD, "REG_DWORD"}, {REG_MULTI_SZ, "REG_MULTI_SZ"},
};

std::string type_text(data_type type) {
  for (const auto& t : type_names)
    if (t.type == type) return std::string(t.name);
  return std::to_string(type);
}

// Names match with case, so "reg_dword" is read as neither a name nor a number and fails; "11"
// gives type 11. A sign or trailing characters also fail.
std::optional<data_type> parse_type(std::string_view text) {
  for (const auto& t : type_names)
    if (t.name == text) return t.type;
  data_type type = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), type);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return type;
}

// --- Data -------------------------------------------------------------------------------------------

std::optional<std::wstring> as_exact_text(const std::vector<std::uint8_t>& data) {
  // Decodes as UTF-16LE and keeps the text only if encoding it again gives back the same bytes.
  // Data that does not survive this falls back to hex, so writing never alters a value's bytes.
  std::wstring text = text::utf16le_to_wide(data.data(), data.size());
  if (text::wide_to_utf16le(text) != data) return std::nullopt;
  return text;
}

// String data that survives the check is quoted, with a terminating NUL written as %{0}. Four-byte
// REG_DWORD data becomes, for bytes 05 00 00 00, 0x00000005. Everything else, including a DWORD of
// another length, becomes hex bytes, and empty data gives "hex:".
std::string data_text(const value_entry& value) {
  if (is_string_type(value.type))
    if (auto text = as_exact_text(value.data)) return '"' + escape(*text) + '"';
  if (value.type == REG_DWORD && value.data.size() == 4) {
    char number[16];
    std::snprintf(number, sizeof number, "0x%08x", static_cast<unsigned>(dword_of(value.data)));
    return number;
  }
  std::string out = "hex:";
  for (std::size_t i = 0; i < value.data.size(); ++i) {
    char byte[4];
    std::snprintf(byte, sizeof byte, i == 0 ? "%02x" : ",%02x", value.data[i]);
    out += byte;
  }
  return out;
}

// Needs exactly two hex digits per byte, separated by single commas: "1a,00,ff" gives 1a 00 ff.
// "1", "1g" and "1a," fail, and empty text gives empty data.
std::optional<std::vector<std::uint8_t>> parse_hex_bytes(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  while (!text.empty()) {
    std::uint8_t byte = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + std::min<std::size_t>(2, text.size()), byte, 16);
    if (error != std::errc() || end != text.data() + 2) return std::nullopt;
    bytes.push_back(byte);
    text.remove_prefix(2);
    if (text.empty()) break;
    if (text.front() != ',' || text.size() == 1) return std::nullopt;
    text.remove_prefix(1);
  }
  return bytes;
}

// The form is chosen by the text's shape, and the type must fit it: quoted text only for string
// types, 0x only for REG_DWORD with exactly eight digits, hex for any type. Quoted text adds no
// NUL of its own, so the stored bytes end in a terminator only if the text ends in %{0}.
std::optional<std::vector<std::uint8_t>> parse_data(data_type type, std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    if (!is_string_type(type)) return std::nullopt;
    const auto content = unescape(text.substr(1, text.size() - 2));
    if (!content) return std::nullopt;
    return text::wide_to_utf16le(*content);
  }
  if (text.starts_with("0x")) {
    const std::string_view digits = text.substr(2);
    std::uint32_t n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n, 16);
    if (type != REG_DWORD || digits.size() != 8 || error != std::errc() || end != digits.data() + 8)
      return std::nullopt;
    return dword_data(n);
  }
  if (text.starts_with("hex:")) return parse_hex_bytes(text.substr(4));
  return std::nullopt;
}

// --- Lines ------------------------------------------------------------------------------------------

void write_key(std::string& out, const key_node& key, std::wstring_view path, bool is_root) {
  // The root gets a "[]" line only when it has values. Every other key gets its path line even
  // without values, so empty keys are recreated on reading. Subkeys are written in their stored
  // order.
  if (!is_root || !key.values.empty()) {
    out += '[';
    out += escape(path);
    out += "]\n";
  }
  for (const auto& value : key.values) {
    // For example "Count"=REG_DWORD 0x00000005.
    out += '"' + escape(value.name) + "\"=" + type_text(value.type) + ' ' + data_text(value) + '\n';
  }
  for (const auto& sub : key.subkeys)
    write_key(out, sub, is_root ? sub.name : std::wstring(path) + L'\\' + sub.name, false);
}

// "[A\B]": the names between the brackets. The names never hold "\" and escape "]".
std::optional<key_path> parse_key_line(std::string_view line) {
  // The caller has already checked the leading "[". "[]" gives the empty path, which is the root.
  // A trailing "\", which split_key_path would drop, is refused here, so each path has a single
  // written form. An empty name, as in "[A\\B]", fails.
  if (line.size() < 2 || line.back() != ']') return std::nullopt;
  const auto path = unescape(line.substr(1, line.size() - 2));
  if (!path) return std::nullopt;
  auto names = split_key_path(*path);
  if (!names || (!path->empty() && path->back() == L'\\')) return std::nullopt;
  return names;
}

// The first raw quote after the opening one ends the name, because quotes inside names are always
// escaped. The type runs up to the first space, and the data is everything after it, so quoted
// text may contain spaces.
bool parse_value_line(std::string_view line, key_node& key) {
  const std::size_t name_end = line.find('"', 1);
  if (name_end == std::string_view::npos || line.substr(name_end + 1, 1) != "=") return false;
  const auto name = unescape(line.substr(1, name_end - 1));
  const std::string_view rest = line.substr(name_end + 2);
  const std::size_t blank = rest.find(' ');
  if (!name || blank == std::string_view::npos) return false;
  const auto type = parse_type(rest.substr(0, blank));
  if (!type) return false;
  auto data = parse_data(*type, rest.substr(blank + 1));
  if (!data) return false;
  // A name repeated in the same key, ignoring case, replaces the earlier value's type and data.
  key.put_value(*name, *type, std::move(*data));
  return true;
}

}  // namespace

// A root with no values or subkeys gives only the header line.
std::string write_hive_text(hive_id hive, const key_node& root) {
  std::string out = header_line(hive) + '\n';
  write_key(out, root, L"", true);
  return out;
}

std::optional<key_node> read_hive_text(hive_id hive, std::string_view text) {
  key_node root;
  if (text.empty()) return root;  // a file created by hand and left empty is an empty hive
  // This stays null until the first key line, so a value line before any key line fails the read.
  key_node* current = nullptr;
  bool header_seen = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its "\n".
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // edited on Windows
    if (!header_seen) {
      if (line != header_line(hive)) return std::nullopt;
      header_seen = true;
      continue;
    }
    // Blank lines and lines starting with ";" are skipped.
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const auto path = parse_key_line(line);
      if (!path) return std::nullopt;
      // Each key line starts again from the root and creates any missing keys, so a path repeated
      // later, in any case, adds to the same key.
      current = &root;
      for (const auto& name : *path) current = &current->subkey(name);
    } else if (line.front() == '"') {
      if (!current || !parse_value_line(line, *current)) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return root;
}

}  // namespace platform::registry
