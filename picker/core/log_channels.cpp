#include "picker/core/log_channels.h"

#include <utility>

#include "platform/system/system_message.h"
#include "platform/text/text.h"

namespace qmte {

std::string log_text(std::wstring_view text) { return platform::text::wide_to_utf8(text); }

std::string without_line_end(std::string text) { return platform::without_line_end(std::move(text)); }

}  // namespace qmte
