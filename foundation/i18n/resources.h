#pragma once
// Texts looked up by key in the program's resource file, in the best culture the file offers.
// The caller usually writes the English text as the default, so a missing file or key degrades to
// English instead of failing:
//
//   ucl::i18n::reset_resources();
//   ucl::i18n::set_resource_file("QM-Esprit-Interface.res.xml");   // beside the program
//   ucl::i18n::set_resource_culture("system");
//   std::wstring title = ucl::i18n::resource_string("title", "QM-Esprit-Interface");
//
// The file is read on the first look-up after a reset or a change of file, so the preferred
// culture must be set before it. Keys compare without regard to ASCII letter case.
#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/i18n/resource_store.h"

namespace ucl::i18n {

// Forgets the cultures and texts; the next look-up reads the file again. The file stays chosen.
void reset_resources();

// Chooses the resource file. "\" counts as a folder separator; a relative name lies in the
// program's folder; an empty name chooses no file (every look-up gives its default). Nothing is
// read or checked here.
void set_resource_file(const std::string& name);

// Puts the culture ("de-ch", or "system" for the user's own) at the front of the preferences.
void set_resource_culture(const std::string& culture);

// The text of the key; when the key has none: the default, or an empty text without one.
std::wstring resource_string(std::string_view key, const wchar_t* default_text = nullptr);
std::wstring resource_string(std::string_view key, std::nullptr_t);
// The same with a narrow default, each byte taken as the character of the same value; a null or
// empty default gives an empty text.
std::wstring resource_string(std::string_view key, const std::string& default_text);
std::wstring resource_string(std::string_view key, const char* default_text);

}  // namespace ucl::i18n
