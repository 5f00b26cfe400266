#include "addin/services/value_text.h"

#include "platform/text/text.h"

namespace addin {

using platform::_variant_t;

std::wstring value_text(const _variant_t& value) {
  if (value.is_empty() || value.is_null()) return {};
  return value.to_text();
}

bool reads_as_number(std::wstring_view text) {
  // The conversion takes "True" and "False" as truth values; the numeric test does not.
  if (platform::text::iequals(text, L"True") || platform::text::iequals(text, L"False")) return false;
  _variant_t number;
  return platform::succeeded(_variant_t(text).change_type(platform::VT_R8, number));
}

}  // namespace addin
