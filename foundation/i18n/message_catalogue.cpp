/*
 * Turns catalogue entries into shown text. The resource text is parsed with Boost.Format and
 * checked against the entry's argument count, and a parse error or a count that differs falls back
 * to the built-in English before the arguments are fed in.
 */
#include "foundation/i18n/message_catalogue.h"

#include <boost/format.hpp>
#include <stdexcept>

#include "foundation/i18n/resources.h"

namespace ucl::i18n {

const message& message_catalogue::find(std::string_view key) const {
  // A linear scan from the top, so of two entries with the same key the first wins.
  for (const message& entry : entries_)
    if (entry.key == key) return entry;
  throw std::invalid_argument("no message with the key " + std::string(key));
}

bool pattern_fits(const std::wstring& pattern, int arguments) {
  try {
    boost::wformat parsed(pattern);
    // A text with one placeholder fits only an entry declaring 1 argument.
    return parsed.expected_args() == arguments;
  } catch (const boost::io::format_error&) {
    return false;
  }
}

std::wstring message_text(const message& entry) {
  return resource_string(entry.key, std::wstring(entry.english).c_str());
}

std::wstring message_pattern(const message& entry) {
  std::wstring text = message_text(entry);
  if (pattern_fits(text, entry.arguments)) return text;
  return std::wstring(entry.english);
}

std::wstring format_message(const message& entry, std::initializer_list<std::wstring> arguments) {
  boost::wformat text(message_pattern(entry));
  for (const std::wstring& argument : arguments) text % argument;
  return text.str();
}

}  // namespace ucl::i18n
