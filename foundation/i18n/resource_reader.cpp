#include "foundation/i18n/resource_reader.h"

#include <algorithm>

#include "foundation/i18n/latin1.h"
#include "foundation/i18n/resource_store.h"

namespace ucl::i18n {
namespace details {
namespace {

// The value of the attribute, or empty when the element lacks it. Ids and culture names are
// plain ASCII in practice; a character beyond U+00FF becomes '?'.
std::string attribute(const platform::xml::attributes& attrs, std::wstring_view name) {
  auto found = std::find_if(attrs.begin(), attrs.end(), [&](const auto& attr) { return attr.first == name; });
  return found == attrs.end() ? std::string() : narrow_latin1(found->second);
}

}  // namespace

void append_character_data(std::wstring& text, std::wstring_view chunk) {
  bool first_piece = true;
  while (true) {
    const auto end = chunk.find_first_of(L"\r\n");
    const std::wstring_view piece = chunk.substr(0, end);
    if (!first_piece) text += L' ';
    first_piece = false;
    const bool kept_as_is = piece.size() == 1 || (piece.size() > 2 && piece.front() != L' ');
    text += kept_as_is ? piece : trim_blanks(piece);
    if (end == std::wstring_view::npos) return;
    chunk.remove_prefix(end + 1);
  }
}

void ResourcesSAXHandler::start_element(const std::wstring& name, const platform::xml::attributes& attrs) {
  if (name == L"choose") {
    store_.add_fallback_culture(attribute(attrs, L"lang"));
  } else if (name == L"resource") {
    culture_ = attribute(attrs, L"lang");
  } else if (name == L"string") {
    id_ = attribute(attrs, L"id");
  } else if (name == L"br") {
    text_ += L'\n';
  }
}

void ResourcesSAXHandler::end_element(const std::wstring& name) {
  if (name != L"string") return;
  // A string without an id stores nothing, and its text goes with it rather than leaking into
  // the next string.
  if (!id_.empty()) store_.store(resource_entry(id_, culture_, std::wstring(trim_blanks(text_))));
  text_.clear();
}

void ResourcesSAXHandler::characters(const std::wstring& chunk) { append_character_data(text_, chunk); }

}  // namespace details

void read_resources(std::istream& in, resource_store& store) {
  details::ResourcesSAXHandler handler(store);
  platform::xml::parse(in, handler);
}

}  // namespace ucl::i18n
