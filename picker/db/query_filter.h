#pragma once
// Collects terms and renders them as a WHERE or an ORDER BY clause. Conditions compare a field with
// a bound value, so the rendered text holds "?" where the value goes and parameters() the values in
// the same order. Every add returns the filter, so calls chain.
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/variant.h"

namespace qmdb {

class QueryFilter {
 public:
  // "field operator ?" with the value bound; an empty value adds nothing, so an empty filter edit
  // does not restrict anything.
  QueryFilter& add_condition(std::wstring_view field, std::wstring_view op, platform::_variant_t value);
  // The same with the operator ">=".
  QueryFilter& add_condition(std::wstring_view field, platform::_variant_t value);
  // A fixed condition written by the program itself (a join condition), never outside text.
  QueryFilter& add_term(std::wstring_view term);
  // "field direction", direction "ASC" or "DESC".
  QueryFilter& add_order(std::wstring_view field, std::wstring_view direction);

  // "" without terms, else " WHERE ( term AND term ... )".
  std::wstring where_clause() const;
  // "" without terms, else " ORDER BY term , term ...".
  std::wstring order_by_clause() const;
  const std::vector<platform::_variant_t>& parameters() const noexcept { return parameters_; }

 private:
  std::vector<std::wstring> terms_;
  std::vector<platform::_variant_t> parameters_;
};

}  // namespace qmdb
