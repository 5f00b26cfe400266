/*
 * Builds clause text from terms kept in the order they were added. Each bound condition adds its
 * "?" and its value together, so the placeholders and parameters() stay in step, while fixed terms
 * and orders add text only.
 */
#include "picker/db/query_filter.h"

namespace qmdb {
namespace {

// No terms give "", so a caller can always append the result; two conditions render as " WHERE (
// Tools.DMC >= ? AND Tools.CLength >= ? )".
std::wstring joined(const std::vector<std::wstring>& terms, std::wstring_view opening, std::wstring_view separator,
                    std::wstring_view closing) {
  if (terms.empty()) return {};
  std::wstring text(opening);
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (i > 0) text += separator;
    text += terms[i];
  }
  return text += closing;
}

}  // namespace

QueryFilter& QueryFilter::add_condition(std::wstring_view field, std::wstring_view op, platform::_variant_t value) {
  // An empty value skips both the term and its parameter.
  if (value.is_empty()) return *this;
  terms_.push_back(std::wstring(field) + L" " + std::wstring(op) + L" ?");
  parameters_.push_back(std::move(value));
  return *this;
}

QueryFilter& QueryFilter::add_condition(std::wstring_view field, platform::_variant_t value) {
  return add_condition(field, L">=", std::move(value));
}

QueryFilter& QueryFilter::add_term(std::wstring_view term) {
  terms_.emplace_back(term);
  return *this;
}

QueryFilter& QueryFilter::add_order(std::wstring_view field, std::wstring_view direction) {
  terms_.push_back(std::wstring(field) + L" " + std::wstring(direction));
  return *this;
}

std::wstring QueryFilter::where_clause() const { return joined(terms_, L" WHERE ( ", L" AND ", L" )"); }

std::wstring QueryFilter::order_by_clause() const { return joined(terms_, L" ORDER BY ", L" , ", L""); }

}  // namespace qmdb
