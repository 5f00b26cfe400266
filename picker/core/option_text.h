#pragma once
// Text from the command line and the configuration file is UTF-8, as Linux hands it over.
#include <string>
#include <string_view>

#include "platform/text/text.h"

namespace qmte {

inline std::wstring option_text(std::string_view text) { return platform::text::utf8_to_wide(text); }

}  // namespace qmte
