/*
 * Streams wide text as its UTF-8 bytes, converted by text::wide_to_utf8.
 */
#include "platform/logging/utf8.h"

#include "platform/text/text.h"

namespace platform::logging {

std::ostream& operator<<(std::ostream& out, utf8 wide) { return out << text::wide_to_utf8(wide.text); }

}  // namespace platform::logging
