/*
 * Fills a resource format through Boost.Format and, when that fails, keeps every argument by
 * joining it to the format text with blanks.
 */
#include "picker/core/message_text.h"

#include <boost/format.hpp>

namespace qmte {

std::wstring format_text(std::wstring_view format, std::initializer_list<std::wstring> arguments) {
  if (!format.empty()) {
    try {
      boost::wformat formatter{std::wstring(format)};
      for (const auto& argument : arguments) formatter % argument;
      return formatter.str();
    } catch (const boost::io::format_error&) {
      // falls through to the plain join
    }
  }
  // Example: "File %s" with arguments a and b throws on the extra argument and gives "File %s a
  // b"; an empty format with the same arguments gives "a b".
  std::wstring joined(format);
  for (const auto& argument : arguments) {
    if (!joined.empty()) joined += L' ';
    joined += argument;
  }
  return joined;
}

}  // namespace qmte
