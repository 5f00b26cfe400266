#pragma once
// The rows the picker reads, one record per query kind, each with the reader that fills it from the
// current row of a record set. A NULL text reads as empty, a NULL number as 0.
#include <cstdint>
#include <string>

#include "picker/db/number_format.h"
#include "platform/com/variant.h"
#include "platform/db/ado.h"

namespace qmdb {

// A class or a class group; parent -1 when the query has no "ParentId" column.
struct class_row {
  std::int32_t nr = 0;
  std::wstring name{};
  std::int32_t parent = -1;
  bool operator==(const class_row&) const = default;
};

struct machine_row {
  std::int32_t nr = 0;
  std::wstring name{};
  std::wstring remark{};
};

struct tool_list_row {
  std::int32_t nr = 0;
  std::wstring ident{};
  std::wstring description{};
  std::wstring nc_program{};
  std::wstring machine_name{};
};

// One row of the tool search, its dimensions already in the user's number format.
struct class_tools {
  std::int32_t Nr = 0;
  std::wstring DMC{};
  std::wstring CLength{};
  std::wstring CRadius{};
  std::wstring CArc{};
  std::wstring Descript{};
  std::wstring Design{};
};

struct count_row {
  std::int32_t total = 0;
};

struct drawing_row {
  platform::_variant_t drawing{};
};

// The readers, one per row kind; RecordIterator picks them by the row type.
class_row read_row(const platform::ado::Fields& fields, const class_row*);
machine_row read_row(const platform::ado::Fields& fields, const machine_row*);
tool_list_row read_row(const platform::ado::Fields& fields, const tool_list_row*);
count_row read_row(const platform::ado::Fields& fields, const count_row*);
drawing_row read_row(const platform::ado::Fields& fields, const drawing_row*);

class_tools ReadClassTools(const platform::ado::Fields& fields, const number_format& format);

}  // namespace qmdb
