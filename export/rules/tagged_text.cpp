#include "export/rules/tagged_text.h"

#include "platform/text/text.h"

namespace qmesprit {

std::wstring tagged_text(const std::wstring& text, const tag_lookup_spec& spec) {
  // Folding keeps every character in its place, so positions in the folded text hold for the text.
  const std::size_t tag = platform::text::fold_case(text).find(platform::text::fold_case(spec.tag));
  if (tag == std::wstring::npos) return {};
  const std::size_t start = tag + spec.tag.size();
  if (start >= text.size()) return {};
  const std::size_t end = text.find_first_of(spec.delimiters, start);
  return text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}

}  // namespace qmesprit
