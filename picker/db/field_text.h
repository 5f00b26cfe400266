#pragma once
// Database values as text: for the result list in the user's number format, for the logs as the
// value's plain text.
#include <ostream>
#include <string>

#include "picker/db/number_format.h"
#include "platform/com/variant.h"

namespace qmdb {

// NULL and empty give ""; single and double values are written in the user's format (six
// significant digits, the user's separators); every other value as its standard text.
std::wstring FieldToText(const platform::_variant_t& value, const number_format& format);

// The same for a log line: NULL writes nothing, floating values with the stream's own formatting,
// others as their standard text (UTF-8).
void write_variant(std::ostream& out, const platform::_variant_t& value);

}  // namespace qmdb
