#pragma once
// Single columns of the current record, read by name (without regard to case). A NULL column reads
// as empty: 0, false or empty text. A value that does not convert raises platform::_com_error.
#include <cstdint>
#include <locale>
#include <string>
#include <string_view>

#include "platform/com/variant.h"
#include "platform/db/ado.h"

namespace qmesprit {

// Which text a tagged read takes from a column: what follows the first occurrence of `tag`
// (letter case ignored) up to the first of the `delimiters`.
struct tag_lookup_spec {
  std::wstring column;
  std::wstring tag;
  std::wstring delimiters;
};

// The column's value, VT_NULL replaced by VT_EMPTY.
platform::_variant_t field_value(std::wstring_view name, const platform::ado::FieldsPtr& fields);

std::int32_t field_as_int(std::wstring_view name, const platform::ado::FieldsPtr& fields);
bool field_as_bool(std::wstring_view name, const platform::ado::FieldsPtr& fields);

// The tagged text of the column: ("Tool Type", "/ES", "\\/ ") gives "12" for "Drill /ES12/x",
// "7" for "drill /es7", and empty text for "Drill /ES", for a column without the tag and for NULL.
std::wstring field_as_text(const tag_lookup_spec& spec, const platform::ado::FieldsPtr& fields);
// The same search in a text of the caller's (the rules read their records through another face).
std::wstring tagged_text(const std::wstring& text, const tag_lookup_spec& spec);

// Number punctuation of the output files: "." as the decimal point and no digit grouping, whatever
// the user's locale; everything else as in the classic "C" locale.
class dot_numpunct : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return '.'; }
  char do_thousands_sep() const override { return ','; }
};

// The classic locale with dot_numpunct, for imbuing the output streams.
std::locale dot_locale();

}  // namespace qmesprit
