// Geometry check field: the holder of a tool of type 16 must have the dimensions that its holder
// style needs; the first one missing or out of range rejects the tool. Prepared with the tool
// record after the tool file's fields, so it sees the tool's final holder style.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_geometry_check_fields(table_builder& b) {
  b.field("holder_geometry_checked", none);
  b.alt(types{16},
        if_(in(tool["HolderStyle"], {20, 16}) && holdergeom["HolderA3"] == 0.0,
            reject(localized("err_holder_a3_missing")),
            if_(in(tool["HolderStyle"], {3, 9, 18}) && holdergeom["HolderG3"] == 0.0,
                reject(localized("err_holder_g3_missing")),
                if_(in(tool["HolderStyle"], {3, 9, 18}) && holdergeom["HolderA4"] < 10.0,
                    reject(format(localized("err_holder_a4_small"), holdergeom["HolderA4"])),
                    if_(in(tool["HolderStyle"], {3, 9, 18}) && holdergeom["HolderA4"] > 180.0,
                        reject(format(localized("err_holder_a4_big"), holdergeom["HolderA4"])),
                        if_(tool["HolderStyle"] == 18 && holdergeom["HolderB2"] > 180.0,
                            reject(format(localized("err_holder_b1_missing"), holdergeom["HolderB2"])), 1))))));
}

}  // namespace qmesprit::rules
