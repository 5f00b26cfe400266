#pragma once
// The criteria of ADO's Recordset.Find: one column, one comparison and one literal, such as
// "Nr = 17", "Name LIKE 'Dr*'" or "MDate >= #2024-01-31#".
#include <string>
#include <string_view>

#include "platform/com/variant.h"
#include "platform/db/errors.h"

namespace platform::db {

struct find_criteria {
  enum class comparison { equal, not_equal, less, greater, less_equal, greater_equal, like };

  std::wstring column;
  comparison op = comparison::equal;
  _variant_t literal;  // VT_R8, VT_BSTR or VT_DATE

  // NULL never matches; a value that cannot be compared with the literal does not match either.
  bool matches(const _variant_t& value) const;
};

// Raises invalid_argument in the words of the face for criteria it cannot read.
find_criteria parse_find_criteria(face dialect, std::wstring_view text);

}  // namespace platform::db
