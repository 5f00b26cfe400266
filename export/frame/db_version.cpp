/*
 * Reads a version text as two unsigned decimal numbers split at its first point, and compares
 * versions by those numbers, so a text with a sign, a blank, an empty side or a second point is no
 * version.
 */
#include "export/frame/db_version.h"

#include <limits>

namespace qmesprit {
namespace {

std::optional<unsigned> decimal(std::wstring_view digits) {
  if (digits.empty()) return std::nullopt;
  unsigned long long value = 0;
  for (wchar_t c : digits) {
    if (c < L'0' || c > L'9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - L'0');
    // Checked after every digit, so a side above the unsigned maximum gives nothing instead of
    // wrapping round.
    if (value > std::numeric_limits<unsigned>::max()) return std::nullopt;
  }
  return static_cast<unsigned>(value);
}

}  // namespace

std::optional<db_version> parse_db_version(std::wstring_view text) {
  const std::size_t point = text.find(L'.');
  if (point == std::wstring_view::npos) return std::nullopt;
  const std::optional<unsigned> main = decimal(text.substr(0, point));
  const std::optional<unsigned> minor = decimal(text.substr(point + 1));
  if (!main || !minor) return std::nullopt;
  return db_version{*main, *minor};
}

bool version_at_least(std::wstring_view text, db_version minimum) {
  const std::optional<db_version> version = parse_db_version(text);
  return version && *version >= minimum;
}

}  // namespace qmesprit
