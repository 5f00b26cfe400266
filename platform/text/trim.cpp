#include "platform/text/text.h"

namespace platform::text {
namespace {

template <typename View>
View trim(View text, typename View::value_type space) {
  const auto first = text.find_first_not_of(space);
  if (first == View::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

std::string_view trim_spaces(std::string_view text) { return trim(text, ' '); }

std::wstring_view trim_spaces(std::wstring_view text) { return trim(text, L' '); }

}  // namespace platform::text
