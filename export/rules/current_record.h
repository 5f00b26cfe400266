#pragma once
// The record that rules read: the current row of the tool, component or cutting-data record set.
// Rules see only this narrow view, so they run as well on an in-memory record (tests) as on the
// fields of an ADO record set (the export run).
#include <string>
#include <string_view>

#include "export/rules/tagged_text.h"
#include "platform/com/variant.h"

namespace qmesprit {

class current_record {
 public:
  virtual ~current_record() = default;

  virtual long count() const = 0;
  // The column's name as the query gave it; `index` counts from 0.
  virtual std::wstring name(long index) const = 0;
  // A NULL column reads as an empty variant. A column by name is found without regard to letter
  // case, as ADO finds it; an unknown name raises ADO's _com_error (item not found).
  virtual platform::_variant_t value(long index) const = 0;
  virtual platform::_variant_t value(std::wstring_view column) const = 0;
  // Whether a column has exactly this name (case-sensitive); records that know their names
  // answer without building each name anew.
  virtual bool has_column(std::wstring_view column) const;
};

// The value of the named column (NULL as empty); an unknown name raises the _com_error.
platform::_variant_t read_record_field(std::wstring_view column, const current_record& record);

// Whether the record has a column of exactly this name (case-sensitive, unlike the look-up above).
bool field_exist(std::wstring_view column, const current_record& record);

// The text after the tag in the record's column, as the export run reads the tool type: empty
// for a NULL or empty column; a value without a text form raises the conversion's _com_error, an
// unknown column ADO's.
std::wstring tagged_field_text(const tag_lookup_spec& spec, const current_record& record);

}  // namespace qmesprit
