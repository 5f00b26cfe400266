#pragma once
// Lines of the form key, separator, value, as the configuration file and the tool-list file's
// header write them ("QuietMode=TRUE", "FileVersion:\"2.0\"").
#include <string>
#include <string_view>

namespace makelist {

enum class line_part {
  key = 1,     // the text before the separator, unchanged
  quoted = 2,  // the value written in double quotes directly after the separator, else empty
  raw = 3,     // the text after the separator, unchanged
};

// The separator is the line's first "=" when it holds one anywhere, else its first ":"; a line
// with neither gives the empty text for every part.
std::wstring GetLineValue(std::wstring_view line, line_part part);

}  // namespace makelist
