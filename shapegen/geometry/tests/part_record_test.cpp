// A part row read into the part record: lengths in the tool's unit, defaults for empty columns,
// values converted to the fields' types, and run-time errors for values that do not fit.
#include <gtest/gtest.h>

#include "platform/system/run_time_errors.h"
#include "shapegen/geometry/part_record.h"
#include "shapegen/geometry/tests/drawing_support.h"

namespace shapegen {
namespace {

using testing::in_memory_part_row;

// Each length is converted from the part row's unit to the tool's unit. An inch part on a metric
// tool is multiplied by 25.4 (2 → 50.8), and a metric part on an inch tool is divided (50.8 → 2).
// Equal flags leave the value unchanged. Reusing one record across rows shows that no flag carries
// over from the previous row.
TEST(PartRecordUnits, LengthsFollowTheFlagsOfTheirOwnRow) {
  struct test_case {
    bool part_inch, tool_inch;
    double length;
    float expected;
  };
  const test_case cases[] = {
      {false, false, 2.0, 2.0f},
      {true, false, 2.0, 50.8f},
      {false, true, 50.8, 2.0f},
      {true, true, 2.0, 2.0f},
  };
  PartRecord part;  // one record for every row, as the shape assembly keeps it
  for (const test_case& c : cases) {
    in_memory_part_row row;
    row.set("parts.nonmetric", c.part_inch).set("tools.nonmetric", c.tool_inch);
    row.set("Length", c.length).set("DMC", c.length).set("Z1min", c.length);
    row.set("CArC", 118.0).set("CFREEARC", 7.0).set("CMAINARC", 45.0).set("Spinarc", 3.0);
    const unit_flags units = FillGeo(row, part);
    EXPECT_EQ(units.part_is_inch, c.part_inch);
    EXPECT_EQ(units.tool_is_inch, c.tool_inch);
    EXPECT_EQ(part.nonmetric, c.part_inch);
    EXPECT_EQ(part.Length, c.expected);
    EXPECT_EQ(part.DMC, c.expected);
    EXPECT_EQ(part.Z1min, c.expected);
    // Angles are never converted.
    EXPECT_EQ(part.CArC, 118.0f);
    EXPECT_EQ(part.CFREEARC, 7.0f);
    EXPECT_EQ(part.CMAINARC, 45.0f);
    EXPECT_EQ(part.Spinarc, 3.0f);
  }
}

// An empty row overwrites every earlier value with its default. KEYWORD becomes the text "0",
// while ISONORM becomes empty.
TEST(PartRecordFill, EmptyColumnsGiveTheirDefaults) {
  in_memory_part_row row;
  PartRecord part;
  part.Masknr = 5;
  part.DMC = 3.0f;
  part.DMCHANGE = true;
  part.KEYWORD = L"old";
  FillGeo(row, part);
  EXPECT_EQ(part.Masknr, 0);
  EXPECT_EQ(part.DMC, 0.0f);
  EXPECT_FALSE(part.DMCHANGE);
  EXPECT_EQ(part.KEYWORD, L"0");
  EXPECT_EQ(part.ISONORM, L"");
  EXPECT_FALSE(part.clutch);
}

// Doubles round to integers with halves to even (2.5 → 2, 3.5 → 4). A non-zero 0.5 gives true, an
// integer gives text, and the text "12.5" gives a float that uselength2 shares. A true bool
// becomes -1 in a float field.
TEST(PartRecordFill, ConvertsValuesToTheFieldTypes) {
  in_memory_part_row row;
  row.set("Masknr", 2.5).set("Teeth", 3.5).set("Spindir", std::int64_t{-1}).set("MatchM1", 65537.0);
  row.set("DMCHANGE", 0.5).set("standard", true).set("clutch", std::int64_t{0});
  row.set("KEYWORD", std::int64_t{12}).set("ISONORM", std::wstring(L"ISO 1832"));
  row.set("uselength", std::wstring(L"12.5")).set("ADJZVAL", true);
  PartRecord part;
  FillGeo(row, part);
  EXPECT_EQ(part.Masknr, 2);  // halves go to the even neighbour
  EXPECT_EQ(part.Teeth, 4);
  EXPECT_EQ(part.Spindir, -1);
  EXPECT_EQ(part.MatchM1, 65537);
  EXPECT_TRUE(part.DMCHANGE);
  EXPECT_TRUE(part.standard);
  EXPECT_FALSE(part.clutch);
  EXPECT_EQ(part.KEYWORD, L"12");
  EXPECT_EQ(part.ISONORM, L"ISO 1832");
  EXPECT_EQ(part.uselength, 12.5f);
  EXPECT_EQ(part.uselength2, 12.5f);
  EXPECT_EQ(part.ADJZVAL, -1.0f);  // True is -1
}

// Numbers too large for their field raise error number 6, and text that cannot be read as a number
// raises 13; "4,5" is not read as 4.5. A missing column raises a _com_error instead of a
// run_time_exception.
TEST(PartRecordFill, ValuesThatDoNotFitRaiseRunTimeErrors) {
  struct test_case {
    const char* column;
    column_value value;
    std::int32_t error;
  };
  const test_case cases[] = {
      {"Masknr", 40000.0, 6},
      {"MatchM1", 3e9, 6},
      {"DMC", 1e39, 6},
      {"zinfluence", std::wstring(L"abc"), 13},
      {"Teeth", std::wstring(L"4,5"), 13},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.column);
    in_memory_part_row row;
    row.set(c.column, c.value);
    PartRecord part;
    try {
      FillGeo(row, part);
      ADD_FAILURE() << "no error";
    } catch (const platform::run_time_exception& e) {
      EXPECT_EQ(e.number(), c.error);
    }
  }
  in_memory_part_row missing;
  missing.drop("clutch");
  PartRecord part;
  EXPECT_THROW(FillGeo(missing, part), platform::_com_error);
}

// The results compare as doubles: 2 inches gives exactly 2.0 * 25.4, not that value rounded to
// float.
TEST(PartRecordUnits, ConvertUnitComputesInDoublePrecision) {
  EXPECT_EQ(ConvertUnit(2.0f, true, false), 2.0 * 25.4);
  EXPECT_EQ(ConvertUnit(50.8f, false, true), static_cast<double>(50.8f) / 25.4);
  EXPECT_EQ(ConvertUnit(3.0f, true, true), 3.0);
}

}  // namespace
}  // namespace shapegen
