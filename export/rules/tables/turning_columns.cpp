// Turning columns (76-85): how a turning tool lies on the lathe (from the summed angle of its
// parts and its hand), its nose compensation (from its orientation) and its relief angles.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_turning_columns(table_builder& b) {
  const types turning{15, 16, 17, 18, 19};

  // An integer: the absolute angle is truncated before 90 is taken off.
  b.field("LatheToolOrientationAngle", none);
  b.alt(turning, if_(fabs(influence["SumArcInfluence"]) == 90.0 || influence["SumArcInfluence"] == 0.0, 0.0,
                     fabs(influence["SumArcInfluence"]) - 90));

  b.field("SideReliefAngle", none);
  b.alt(turning, 0);

  b.field("ReliefAngle", none);
  b.alt(types{16}, if_(in(self["HolderStyle"], {20, 16}), 90.0,
                       if_(in(self["HolderStyle"], {3, 24}), (180.0 - holdergeom["HolderB1"]) - holdergeom["HolderA4"],
                           if_(self["HolderStyle"] == 9, self["HolderLeadAngle"],
                               if_(in(self["HolderStyle"], {18, 37, 45}),
                                   (180.0 - holdergeom["HolderB2"]) - holdergeom["HolderA4"], empty)))));
  b.alt(types{15, 17, 18, 19}, 0);

  b.field("ToolNoseCompensation", none);
  b.alt(types{16},
        if_(in(col("Orientation"), {1, 2, 3, 4}), 1,
            if_(in(col("Orientation"), {5, 6, 7, 8}), 2,
                if_(col("Orientation") == 9, 0, reject(format(localized("err_orientation"), col("Orientation")))))));
  b.alt(types{15, 17}, if_(col("Orientation") == 9, 1, 0));
  b.alt(types{18, 19}, if_(col("Orientation") == 9, 0, if_(in(col("Orientation"), {2, 4, 6, 8}), 1, 2)));

  b.field("ToolAngle0", none);
  b.field("MiniBoringL2", none);
  b.field("MiniBoringL1", none);
  b.field("MiniBoringL0", none);
  b.field("MiniBoringH", none);

  b.field("LatheToolOrientation", none);
  b.alt(turning, if_(influence["SumArcInfluence"] == -90.0, if_(self["HolderHand"] == 1, 13, 14),
                     if_(influence["SumArcInfluence"] == 0.0, if_(self["HolderHand"] == 1, 16, 17),
                         if_(influence["SumArcInfluence"] == 90.0, if_(self["HolderHand"] == 1, 11, 12),
                             if_(self["HolderHand"] == 1, 23, 24)))));
}

}  // namespace qmesprit::rules
