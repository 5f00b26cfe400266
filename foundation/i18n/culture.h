#pragma once
// Culture names: lower-case language tags such as "en", "de" or "de-at", and "system" for the
// user's own culture.
#include <string>
#include <string_view>

namespace ucl::i18n {

// The user's culture as "language-country" in lower case ("de-ch"), taken once from the locale
// variables of the environment (LC_ALL, then LC_MESSAGES, then LANG; the first that is set and not
// empty). "C", "POSIX" and no setting at all stand for "en-us".
const std::string& system_culture();

// The culture a locale name such as "de_CH.UTF-8" or "fr_FR@euro" stands for ("de-ch", "fr-fr");
// an empty name, "C" and "POSIX" (with or without an encoding) give "en-us".
std::string culture_of_locale(std::string_view locale_name);

// "system" in any letter case gives system_culture(); any other name is lower-cased (ASCII letters).
std::string normalize_culture(std::string_view name);

// The text before the first "-", or the whole name.
std::string_view language_part(std::string_view culture);

}  // namespace ucl::i18n
