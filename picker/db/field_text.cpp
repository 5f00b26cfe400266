/*
 * Turns database values into text: the result list's cells use the user's number format, log lines
 * use plain stream output.
 */
#include "picker/db/field_text.h"

#include "picker/core/log_channels.h"

namespace qmdb {

using platform::VT_R4;
using platform::VT_R8;

std::wstring FieldToText(const platform::_variant_t& value, const number_format& format) {
  if (value.is_null() || value.is_empty()) return {};
  // Only single and double values go through format_number; every other variant type uses to_text.
  if (value.vt() == VT_R4 || value.vt() == VT_R8) return format_number(value.real(), format);
  return value.to_text();
}

void write_variant(std::ostream& out, const platform::_variant_t& value) {
  // Unlike FieldToText, only NULL is skipped here; an empty value goes on to to_text.
  if (value.is_null()) return;
  if (value.vt() == VT_R4 || value.vt() == VT_R8) {
    out << value.real();
    return;
  }
  out << qmte::log_text(value.to_text());
}

}  // namespace qmdb
