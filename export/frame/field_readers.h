#pragma once
// Single columns of the current record, read by name (without regard to case). A NULL column reads
// as empty: 0, false or empty text. A value that does not convert raises platform::_com_error.
#include <cstdint>
#include <string>
#include <string_view>

#include "export/rules/tagged_text.h"
#include "platform/com/variant.h"
#include "platform/db/ado.h"

namespace qmesprit {

// The column's value, VT_NULL replaced by VT_EMPTY.
platform::_variant_t field_value(std::wstring_view name, const platform::ado::FieldsPtr& fields);

std::int32_t field_as_int(std::wstring_view name, const platform::ado::FieldsPtr& fields);
bool field_as_bool(std::wstring_view name, const platform::ado::FieldsPtr& fields);

// The tagged text of the column (see tagged_text); empty for NULL.
std::wstring field_as_text(const tag_lookup_spec& spec, const platform::ado::FieldsPtr& fields);

}  // namespace qmesprit
