#pragma once
// The folder and file names a shop gives its paths, for the tests of every place that takes a path
// from a person: blanks, umlauts, "Ø", a name of two folders, and a name that is no valid UTF-8
// (a Latin-1 "ä"), which still opens and shows with a replacement character.
#include <array>
#include <ostream>
#include <string>

namespace platform::test_support {

struct folder_name {
  const char* what;
  std::string bytes;  // the name on the disk; "/" separates folders
  std::wstring text;  // the name as the programs hold it
  std::string shown;  // the name in UTF-8 output
};

inline const std::array<folder_name, 5> folder_names = {{
    {"blanks", "Werkzeug daten  x", L"Werkzeug daten  x", "Werkzeug daten  x"},
    {"umlauts",
     "Gr\xC3\xB6\xC3\x9F"
     "e",
     L"Gr\u00F6\u00DFe",
     "Gr\xC3\xB6\xC3\x9F"
     "e"},
    {"a letter beyond ASCII and a number", "\xC3\x98 12", L"\u00D8 12", "\xC3\x98 12"},
    {"two folders", "Fr\xC3\xA4 ser/\xC3\x96lnut", L"Fr\u00E4 ser/\u00D6lnut", "Fr\xC3\xA4 ser/\xC3\x96lnut"},
    {"no valid UTF-8", "Fr\xE4ser", L"Fr\xDCE4ser", "Fr\xEF\xBF\xBDser"},
}};

// How a test names the case it runs.
inline void PrintTo(const folder_name& name, std::ostream* out) { *out << name.what; }

}  // namespace platform::test_support
