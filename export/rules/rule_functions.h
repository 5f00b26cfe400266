#pragma once
// The two functions of the program's own that rules call.
#include "platform/com/variant.h"
#include "platform/logging/logging.h"

namespace qmesprit {

// Whether an insert with nose length `a` and cutting length `b` is plausibly a 60-degree
// (triangular) insert. Writes its measure to the debug log.
bool insert_shape_check(double a, double b, platform::logging::log& debug_log);

// The code of an orientation text ("1V" 11 ... "Y+" 6, any letter case, no blanks); 0 for any
// other text and for every value that is no text.
int orientation_code(const platform::_variant_t& value);

}  // namespace qmesprit
