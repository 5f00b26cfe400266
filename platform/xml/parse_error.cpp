/*
 * Builds the message as "line L, column C: reason" and keeps both numbers for line() and column().
 */
#include "platform/xml/sax.h"

namespace platform::xml {

parse_error::parse_error(unsigned long line, unsigned long column, const std::string& reason)
    : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason),
      line_(line),
      column_(column) {}

}  // namespace platform::xml
