/*
 * Derives lower-case, dash-separated culture names from a locale name, caches the user's culture
 * from the environment on first use, and splits a name into its language part.
 */
#include "foundation/i18n/culture.h"

#include <optional>

#include "platform/environment/environment.h"
#include "platform/text/text.h"

namespace ucl::i18n {
namespace {

constexpr std::string_view default_culture = "en-us";

// The first locale variable that decides the language of messages.
std::string locale_setting() {
  // The variables are tried in this order, and an empty value is skipped as if it were unset.
  for (std::string_view name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::optional<std::string> value = platform::environment::get_variable(name);
    if (value && !value->empty()) return *value;
  }
  return {};
}

}  // namespace

const std::string& system_culture() {
  // Computed once, on the first call; later changes to the environment are not seen.
  static const std::string culture = culture_of_locale(locale_setting());
  return culture;
}

std::string culture_of_locale(std::string_view locale_name) {
  // language[_territory][.codeset][@modifier]
  std::string_view tag = locale_name.substr(0, locale_name.find_first_of(".@"));
  // "C.UTF-8" cuts to "C" here and so also gives en-us.
  if (tag.empty() || tag == "C" || tag == "POSIX") return std::string(default_culture);
  // "de_CH.UTF-8" is cut to "de_CH", lowered to "de_ch", and the loop below makes it "de-ch".
  std::string culture = platform::text::fold_case(tag);
  for (char& c : culture)
    if (c == '_') c = '-';
  return culture;
}

std::string normalize_culture(std::string_view name) {
  // iequals matches "System" or "SYSTEM" as well.
  if (platform::text::iequals(name, "system")) return system_culture();
  return platform::text::fold_case(name);
}

// Without a dash, find gives npos and substr keeps the whole name.
std::string_view language_part(std::string_view culture) { return culture.substr(0, culture.find('-')); }

}  // namespace ucl::i18n
