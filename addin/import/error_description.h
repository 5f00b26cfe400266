#pragma once
// A failure's description as the add-in's messages and reports show it.
#include <string>

#include "platform/com/com_error.h"
#include "platform/text/text.h"

namespace qmaddin {

inline std::wstring ErrorDescription(const platform::_com_error& e) {
  return e.Description().value_or(platform::text::utf8_to_wide(e.ErrorMessage()));
}

}  // namespace qmaddin
