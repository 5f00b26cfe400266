/*
 * Reads, writes and masks connection strings. The scanner splits the text into key/value pairs and
 * records where each pair starts and ends. Parsing keeps only the keys and values, while masking
 * reuses the positions to rewrite password values and copies all other text unchanged. Quoting
 * writes values in the form the scanner reads back, and each helper serves both wide and narrow
 * text.
 */
#include "platform/db/connection_string.h"

#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace platform::db {
namespace {

// Only spaces and tabs are trimmed.
template <class char_type>
std::basic_string_view<char_type> trim(std::basic_string_view<char_type> s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// One "key=value" pair as it stands in the text.
template <class char_type>
struct raw_pair {
  std::basic_string<char_type> key;
  std::basic_string<char_type> value;
  std::size_t begin;  // where the pair's text starts
  std::size_t end;    // one past its ";" or the text's end
};

template <class char_type>
std::vector<raw_pair<char_type>> scan(std::basic_string_view<char_type> text) {
  std::vector<raw_pair<char_type>> pairs;
  std::size_t i = 0;
  while (i < text.size()) {
    raw_pair<char_type> pair;
    pair.begin = i;
    const std::size_t equals = text.find('=', i);
    const std::size_t semicolon = text.find(';', i);
    if (equals == std::basic_string_view<char_type>::npos ||
        (semicolon != std::basic_string_view<char_type>::npos && semicolon < equals)) {
      // A piece without "=" carries no value; skip it.
      i = semicolon == std::basic_string_view<char_type>::npos ? text.size() : semicolon + 1;
      continue;
    }
    pair.key = std::basic_string<char_type>(trim(text.substr(i, equals - i)));
    i = equals + 1;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // A value quoted with either ' or " may contain ";" and "=". An unterminated quote takes the
    // rest of the text.
    if (i < text.size() && (text[i] == '\'' || text[i] == '"')) {
      const char_type quote = text[i++];
      while (i < text.size()) {
        if (text[i] == quote) {
          // A doubled quote stands for one quote character, so 'it''s' reads as it's.
          if (i + 1 < text.size() && text[i + 1] == quote) {
            pair.value += quote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        pair.value += text[i++];
      }
      // Anything after the closing quote up to the next ";" is dropped, so 'a'b; gives the value
      // a.
      const std::size_t next = text.find(';', i);
      i = next == std::basic_string_view<char_type>::npos ? text.size() : next + 1;
    } else {
      const std::size_t next = text.find(';', i);
      const std::size_t stop = next == std::basic_string_view<char_type>::npos ? text.size() : next;
      pair.value = std::basic_string<char_type>(trim(text.substr(i, stop - i)));
      i = next == std::basic_string_view<char_type>::npos ? text.size() : next + 1;
    }
    pair.end = i;
    pairs.push_back(std::move(pair));
  }
  return pairs;
}

template <class char_type>
bool is_secret_key(const std::basic_string<char_type>& key) {
  std::string ascii;
  // Only ASCII letters are lowered. "PWD" and any key containing "password", such as "Jet
  // OLEDB:Database Password", count as secret.
  for (char_type c : key) ascii += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ascii == "pwd" || ascii.find("password") != std::string::npos;
}

template <class char_type>
std::basic_string<char_type> quote(std::basic_string_view<char_type> value) {
  std::basic_string<char_type> out(1, '\'');
  for (char_type c : value) {
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
  return out;
}

template <class char_type>
std::basic_string<char_type> mask(std::basic_string_view<char_type> text) {
  std::basic_string<char_type> out;
  std::size_t copied = 0;
  for (const auto& pair : scan(text)) {
    if (!is_secret_key(pair.key)) continue;
    out += text.substr(copied, pair.begin - copied);
    // Writes the key just before the "=" character, which yields key=****.
    for (char c : std::string_view("=****")) {
      if (c == '=') out += pair.key;
      out += static_cast<char_type>(c);
    }
    // The ";" is written back only when the pair's original text ended with one, so a secret pair
    // at the very end gets none.
    if (pair.end > 0 && pair.end <= text.size() && text[pair.end - 1] == ';') out += ';';
    copied = pair.end;
  }
  out += text.substr(copied);
  return out;
}

}  // namespace

std::vector<connection_pair> parse_connection_string(std::wstring_view text) {
  std::vector<connection_pair> pairs;
  for (auto& raw : scan(text)) pairs.push_back({std::move(raw.key), std::move(raw.value)});
  return pairs;
}

// The first key that matches without regard to case wins; later duplicates are ignored, and a
// missing key gives nullopt.
std::optional<std::wstring> connection_value(const std::vector<connection_pair>& pairs, std::wstring_view key) {
  for (const auto& pair : pairs)
    if (text::iequals(pair.key, key)) return pair.value;
  return std::nullopt;
}

std::wstring quote_connection_value(std::wstring_view value) { return quote(value); }
std::string quote_connection_value(std::string_view value) { return quote(value); }

std::wstring jet_connection_string(const std::filesystem::path& database,
                                   const std::optional<std::filesystem::path>& workgroup) {
  // Paths are quoted so that a ";" or a "'" in a file name survives scanning. The lowercase
  // workgroup key still matches, because lookups ignore case.
  std::wstring text =
      L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + quote_connection_value(file::path_to_text(database));
  if (workgroup) text += L";jet oledb:system database=" + quote_connection_value(file::path_to_text(*workgroup));
  return text;
}

std::wstring mask_connection_string(std::wstring_view text) { return mask(text); }
std::string mask_connection_string(std::string_view text) { return mask(text); }

}  // namespace platform::db
