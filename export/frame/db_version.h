#pragma once
// Database versions as numbers. The version texts ("5.12") are compared by their two numbers, so
// "5.12" is newer than "5.9" and "10.0" newer than "4.5".
#include <compare>
#include <optional>
#include <string_view>

namespace qmesprit {

struct db_version {
  unsigned main = 0;
  unsigned minor = 0;
  friend auto operator<=>(const db_version&, const db_version&) = default;
};

// The two decimal numbers of "<main>.<minor>"; nothing for any other text.
std::optional<db_version> parse_db_version(std::wstring_view text);

// Whether the text names the minimum version or a newer one; a text that is no version is not.
bool version_at_least(std::wstring_view text, db_version minimum);

}  // namespace qmesprit
