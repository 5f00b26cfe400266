// Geometry check field: the holder geometry of a tool of type 16 against its holder style.
// Placeholder rules: every field is empty until its rules are written.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_geometry_check_fields(table_builder& b) {
  b.field("holder_geometry_checked", none);
}

}  // namespace qmesprit::rules
