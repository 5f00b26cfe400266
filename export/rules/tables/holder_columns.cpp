// Holder columns (43-58): the holder of a turning tool (types 15-19), from the holder geometry of
// the walk and the naming part, which is the holder. HolderStyle is the key of the group: the lead
// angle, the dimensions and several turning columns are chosen by it.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_holder_columns(table_builder& b) {
  const types turning{15, 16, 17, 18, 19};

  b.field("HolderID", none);
  b.alt(turning, col("Naming UNr"));

  b.field("HolderType", none);
  b.alt(types{16}, holdergeom["TurningHolderType"]);
  // Type 16 takes the holder geometry's TurningHolderType as it stands. The other turning types
  // map 1 to their own code and any other value, empty included, to 10. For example, type 18 with
  // 1 gives 8, and with 10 gives 10.
  b.alt(types{15, 17}, if_(holdergeom["TurningHolderType"] == 1, 2, 10));
  b.alt(types{18}, if_(holdergeom["TurningHolderType"] == 1, 8, 10));
  b.alt(types{19}, if_(holdergeom["TurningHolderType"] == 1, 9, 10));

  // Type 16: outside and axial holders by corner radius, hand and angle B1; inside holders by G3.
  const auto outside_or_axial = component["TurningToolType"] == "outside" || component["TurningToolType"] == "axial";
  // Only a Naming Sense of 2 or 3 makes the style below depend on HolderB1. Any other value gives
  // style 20 (with a corner radius) or style 9 (without).
  const auto right_or_left_hand = in(col("Naming Sense"), {2, 3});
  b.field("HolderStyle", none);
  // Worked cases: outside, HolderCRad 0.4, Sense 2, B1 90 gives 16, and B1 75 gives 24. Axial,
  // HolderCRad 0, Sense 3, B1 0 gives 18. Inside with G3 -5 gives 45. Any other TurningToolType,
  // empty included, rejects the tool with its text in the message.
  b.alt(types{16}, if_(outside_or_axial,
                       if_(holdergeom["HolderCRad"] > 0.0,
                           if_(!right_or_left_hand, 20, if_(holdergeom["HolderB1"] == 90.0, 16, 24)),
                           if_(!right_or_left_hand, 9, if_(holdergeom["HolderB1"] != 0.0, 3, 18))),
                       if_(component["TurningToolType"] == "inside", if_(holdergeom["HolderG3"] >= 0.0, 37, 45),
                           reject(format(localized("err_turning_tool_type"), component["TurningToolType"])))));
  // HolderType 10 selects 46, 42 or 38. The later dimension fields test for exactly these three
  // styles.
  b.alt(types{15, 17}, if_(self["HolderType"] == 10, 46, if_(holdergeom["HolderAi"] == 0, 27, 25)));
  b.alt(types{18}, if_(self["HolderType"] == 10, 42, if_(holdergeom["HolderAi"] == 0, 30, 28)));
  b.alt(types{19}, if_(self["HolderType"] == 10, 38, if_(holdergeom["HolderAi"] == 0, 31, 32)));

  b.field("HolderLeadAngle", none);
  // Style 9 with A4 60 gives (180 - 60) / 2 = 60. Style 3 with B1 75 gives 15. A style outside
  // every set leaves the angle empty.
  b.alt(types{16}, if_(in(self["HolderStyle"], {20, 16}), 0.0,
                       if_(in(self["HolderStyle"], {3, 24}), 90.0 - holdergeom["HolderB1"],
                           if_(self["HolderStyle"] == 9, (180.0 - real(holdergeom["HolderA4"])) / 2.0,
                               if_(in(self["HolderStyle"], {18, 37, 45}), 90.0 - holdergeom["HolderB2"], empty)))));
  b.alt(types{15, 17, 18, 19}, 0);

  b.field("HolderHand", none);
  // Sense 3 gives hand 2; every other sense, 2 included, gives 1.
  b.alt(turning, if_(int_(col("Naming Sense")) == 3, 2, 1));

  b.field("HolderDimensionE", none);
  b.alt(types{16},
        if_(in(self["HolderStyle"], {20, 16}), holdergeom["HolderA3"],
            if_(in(self["HolderStyle"], {3, 9, 18}), holdergeom["HolderG3"],
                if_(self["HolderStyle"] == 24,
                    if_(holdergeom["HolderG3"] != 0, holdergeom["HolderG3"], holdergeom["HolderA3"]), empty))));
  // Outside the styles 46, 42 and 38, G3 is used when it is nonzero, else the cutting part's
  // CLength.
  b.alt(types{15, 17, 18, 19}, if_(in(self["HolderStyle"], {46, 42, 38}), holdergeom["HolderA3"],
                                   if_(holdergeom["HolderG3"] != 0, holdergeom["HolderG3"], col("Cutting CLength"))));

  b.field("HolderDimensionD", none);
  b.alt(types{16}, holdergeom["HolderDimensionD"]);
  b.alt(types{15, 17, 18, 19},
        if_(in(self["HolderStyle"], {46, 42, 38}), holdergeom["HolderDimensionD"], holdergeom["HolderA3"]));

  b.field("HolderDimensionC", none);
  b.alt(turning, holdergeom["HolderDimensionC"]);

  b.field("HolderDimensionB", none);
  b.alt(turning, holdergeom["HolderDimensionAB"]);

  b.field("HolderDimensionA", none);
  // Styles 37 and 45 take C less G3: C 150 and G3 -20 give 170.
  b.alt(turning, if_(in(self["HolderStyle"], {37, 45}), real(holdergeom["HolderDimensionC"]) - holdergeom["HolderG3"],
                     holdergeom["HolderDimensionA"]));

  b.field("HolderClearanceAngle", none);
  b.alt(turning, 0);

  b.field("HolderClampStyle", none);
  b.alt(turning, 0);

  b.field("HolderShankDiameter", none);
  b.alt(turning, holdergeom["HolderDimensionD"]);

  // Style 18 stands in two sets; the earlier one wins.
  b.field("HolderDimensionF", none);
  b.alt(types{16},
        if_(in(self["HolderStyle"], {20, 16}), holdergeom["HolderDn"],
            if_(in(self["HolderStyle"], {3, 9, 18}), holdergeom["HolderAbsXi"] + real(self["HolderDimensionA"]) / 2.0,
                if_(self["HolderStyle"] == 24, fabs(col("Naming XInfluence")) + real(self["HolderDimensionA"]) / 2.0,
                    if_(in(self["HolderStyle"], {18, 37, 45}), holdergeom["HolderAbsXi"], empty)))));
  // The styles 46, 42 and 38 fall back to the cutting part's absolute XInfluence when HolderAbsXi
  // is 0. The others add half of HolderDimensionA: AbsXi 12 and A 25 give 24.5.
  b.alt(types{15, 17, 18, 19},
        if_(in(self["HolderStyle"], {46, 42, 38}),
            if_(holdergeom["HolderAbsXi"] == 0, fabs(col("Cutting XInfluence")), holdergeom["HolderAbsXi"]),
            holdergeom["HolderAbsXi"] + real(self["HolderDimensionA"]) / 2.0));

  b.field("HolderBoringBarType", none);
  b.alt(turning, 0);

  b.field("HolderComment", none);
  // Three texts of the naming part joined with " - ".
  b.alt(turning, text(col("Naming Description")) + " - " + col("Naming Design") + " - " + col("Naming Sort"));
}

}  // namespace qmesprit::rules
