#include "export/rules/tagged_text.h"

#include <algorithm>

#include "export/rules/current_record.h"

namespace qmesprit {
namespace {

// The program's global locale is the classic one: only ASCII letters have a case.
wchar_t ascii_upper(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

}  // namespace

std::wstring tagged_text(std::wstring_view text, std::wstring_view tag, std::wstring_view delimiters) {
  const auto found = std::search(text.begin(), text.end(), tag.begin(), tag.end(),
                                 [](wchar_t a, wchar_t b) { return ascii_upper(a) == ascii_upper(b); });
  if (found == text.end()) return {};
  const std::wstring_view rest = text.substr(static_cast<std::size_t>(found - text.begin()) + tag.size());
  return std::wstring(rest.substr(0, rest.find_first_of(delimiters)));
}

std::wstring tagged_field_text(const tag_lookup_spec& spec, const current_record& record) {
  const platform::_variant_t value = read_record_field(spec.column, record);
  if (value.is_empty()) return {};
  return tagged_text(value.to_text(), spec.tag, spec.delimiters);
}

}  // namespace qmesprit
