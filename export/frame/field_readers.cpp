#include "export/frame/field_readers.h"

#include "platform/text/text.h"

namespace qmesprit {

platform::_variant_t field_value(std::wstring_view name, const platform::ado::FieldsPtr& fields) {
  if (!fields) throw platform::_com_error(platform::E_POINTER);
  platform::_variant_t value = fields->GetItem(name)->GetValue();
  if (value.is_null()) value.Clear();
  return value;
}

std::int32_t field_as_int(std::wstring_view name, const platform::ado::FieldsPtr& fields) {
  return field_value(name, fields).to_int();
}

bool field_as_bool(std::wstring_view name, const platform::ado::FieldsPtr& fields) {
  return field_value(name, fields).to_bool();
}

std::wstring field_as_text(const tag_lookup_spec& spec, const platform::ado::FieldsPtr& fields) {
  const platform::_variant_t value = field_value(spec.column, fields);
  if (value.is_empty()) return {};
  return tagged_text(value.to_text(), spec);
}

std::wstring tagged_text(const std::wstring& text, const tag_lookup_spec& spec) {
  // Folding keeps every character in its place, so positions in the folded text hold for the text.
  const std::size_t tag = platform::text::fold_case(text).find(platform::text::fold_case(spec.tag));
  if (tag == std::wstring::npos) return {};
  const std::size_t start = tag + spec.tag.size();
  if (start >= text.size()) return {};
  const std::size_t end = text.find_first_of(spec.delimiters, start);
  return text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}

std::locale dot_locale() { return std::locale(std::locale::classic(), new dot_numpunct); }

}  // namespace qmesprit
