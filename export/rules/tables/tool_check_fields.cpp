// Tool check fields: before the tool's row is computed, the walks must have found its cutting part,
// the holder of a turning tool and its naming part; the first one missing, in this order, rejects
// the tool. A check that passes holds the part's position.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_tool_check_fields(table_builder& b) {
  b.field("cutting_pos_checked",
          if_(ready(component["CuttingPos"]), component["CuttingPos"], reject(localized("err_cutter_not_found"))));

  b.field("holder_pos_checked", none);
  b.alt(types{15, 16, 17, 18, 19, 22, 23, 24},
        if_(ready(component["HolderPos"]), component["HolderPos"], reject(localized("err_holder_not_found"))));

  b.field("naming_pos_checked",
          if_(ready(component["NamingPos"]), component["NamingPos"], reject(localized("err_naming_not_found"))));
}

}  // namespace qmesprit::rules
