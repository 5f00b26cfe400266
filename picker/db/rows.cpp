/*
 * Fills each row type from the named fields of the record set's current row; the unused pointer
 * argument only selects the overload, as RecordIterator passes a null of its row type. The tool
 * row reads its four dimensions through FieldToText in the given number format and its texts as
 * plain fields.
 */
#include "picker/db/rows.h"

#include "picker/db/field_text.h"
#include "picker/db/fields.h"

namespace qmdb {

class_row read_row(const platform::ado::Fields& fields, const class_row*) {
  // classes_sql and class_groups_2_sql alias their parent column to ParentId; class_groups_1_sql
  // has none, so its rows get -1.
  return {field_long(fields, L"Nr"), field_text(fields, L"Name"),
          has_field(fields, L"ParentId") ? field_long(fields, L"ParentId") : -1};
}

machine_row read_row(const platform::ado::Fields& fields, const machine_row*) {
  return {field_long(fields, L"Nr"), field_text(fields, L"Name"), field_text(fields, L"Rem")};
}

tool_list_row read_row(const platform::ado::Fields& fields, const tool_list_row*) {
  return {field_long(fields, L"Nr"), field_text(fields, L"Ident"), field_text(fields, L"Descript"),
          field_text(fields, L"NCP"), field_text(fields, L"Name")};
}

count_row read_row(const platform::ado::Fields& fields, const count_row*) {
  return {field_long(fields, L"TotalRecords")};
}

drawing_row read_row(const platform::ado::Fields& fields, const drawing_row*) { return {field_drawing(fields)}; }

class_tools ReadClassTools(const platform::ado::Fields& fields, const number_format& format) {
  return {field_long(fields, L"Nr"),
          FieldToText(field_value(fields, L"DMC"), format),
          FieldToText(field_value(fields, L"CLength"), format),
          FieldToText(field_value(fields, L"CRadius"), format),
          FieldToText(field_value(fields, L"CArc"), format),
          field_text(fields, L"Descript"),
          field_text(fields, L"Design")};
}

}  // namespace qmdb
