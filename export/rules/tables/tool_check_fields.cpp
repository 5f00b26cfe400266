// Tool check fields: the tool is rejected when its cutting, holder or naming part is missing.
// Placeholder rules: every field is empty until its rules are written.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_tool_check_fields(table_builder& b) {
  b.field("cutting_pos_checked", none);
  b.field("holder_pos_checked", none);
  b.field("naming_pos_checked", none);
}

}  // namespace qmesprit::rules
