/*
 * Turns wide text, and the description a COM error carries, into the UTF-8 that log lines take.
 */
#include "picker/core/log_channels.h"

#include "platform/text/text.h"

namespace qmte {

std::string log_text(std::wstring_view text) { return platform::text::wide_to_utf8(text); }

std::string log_text(const platform::_com_error& error) { return log_text(error.Description().value_or(L"")); }

}  // namespace qmte
