/*
 * Both trims share one template that finds the first and last characters outside a blank set and
 * returns the view between them: a space alone for trim_spaces, space and tab for trim_blanks.
 */
#include "platform/text/text.h"

namespace platform::text {
namespace {

template <typename view_type, typename Blanks>
view_type trim(view_type text, Blanks blanks) {
  const auto first = text.find_first_not_of(blanks);
  // Empty text, or text made only of blanks, has no such character, so the result is an empty view
  // rather than a substr from npos.
  if (first == view_type::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::string_view trim_spaces(std::string_view text) { return trim(text, ' '); }

std::wstring_view trim_spaces(std::wstring_view text) { return trim(text, L' '); }

std::string_view trim_blanks(std::string_view text) { return trim(text, " \t"); }

std::wstring_view trim_blanks(std::wstring_view text) { return trim(text, L" \t"); }

}  // namespace platform::text
