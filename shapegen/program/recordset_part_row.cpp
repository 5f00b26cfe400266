/*
 * Adapts a DAO record set's current row to part_row: column looks up a field by its name,
 * converted to wide text, and to_column_value maps the variant's type to one column_value
 * alternative.
 */
#include "shapegen/program/recordset_part_row.h"

#include "platform/system/run_time_errors.h"
#include "platform/text/text.h"

namespace shapegen {

column_value to_column_value(const platform::_variant_t& value) {
  using namespace platform;
  switch (value.vt()) {
    case VT_EMPTY:
    case VT_NULL: return std::monostate{};
    case VT_BOOL: return value.integer() != 0;
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT: return value.integer();
    case VT_R4:
    case VT_R8:
    case VT_DATE: return value.real();
    // Currency is a 64-bit integer scaled by 10000, so a stored value of 12345 becomes 1.2345.
    case VT_CY: return static_cast<double>(value.currency().int64) / 10000.0;
    case VT_BSTR: return value.text();
    default: throw platform::run_time_exception(platform::run_time_error::type_mismatch);
  }
}

column_value recordset_part_row::column(std::string_view name) const {
  return to_column_value(parts_.GetValue(platform::text::utf8_to_wide(name)));
}

}  // namespace shapegen
