#pragma once
// How values become text, in the export files, in the logs and in formatted messages. Numbers are
// written the way the files' readers expect them: like C's printf under the stream's flags and
// precision (six significant digits in the shorter of fixed and exponent notation by default),
// "." as the decimal point whatever the locale, and an exponent of a sign and at least three
// digits (1.23457e+006, 1e-005).
#include <ios>
#include <ostream>
#include <string>

#include "platform/com/variant.h"

namespace qmesprit {

std::string double_text(double value, std::ios_base::fmtflags flags = std::ios_base::dec,
                        std::streamsize precision = 6);

// The text write_variant_text writes for a value under these stream flags and precision.
std::string variant_text(const platform::_variant_t& value, std::ios_base::fmtflags flags = std::ios_base::dec,
                         std::streamsize precision = 6);
// The same under the default flags, with the characters that the ANSI code page lacks, and that
// became "?", in `lost`.
std::string variant_text(const platform::_variant_t& value, std::wstring& lost);

// NULL writes nothing; single and double values by double_text under the stream's flags and
// precision; everything else as the automation conversion to text makes it (a truth value -1 or
// 0, an empty value the empty text), narrowed to the ANSI code page. A value without a text form
// (a byte array) raises the conversion's _com_error.
void write_variant_text(std::ostream& out, const platform::_variant_t& value);

// The same for wide streams (formatted messages): the text is written as it is.
void write_variant_text(std::wostream& out, const platform::_variant_t& value);

// A value streamed by write_variant_text, for log lines: `line << variant_text_of{value}`. A value
// without a text form fails inside the log statement, which drops the line instead of failing.
struct variant_text_of {
  const platform::_variant_t& value;
};
std::ostream& operator<<(std::ostream& out, const variant_text_of& text);

}  // namespace qmesprit
