// A part row read into the part record: lengths in the tool's unit, defaults for empty columns,
// values converted to the fields' types, and run-time errors for values that do not fit.
#include <gtest/gtest.h>

#include "platform/system/run_time_errors.h"
#include "shapegen/geometry/part_record.h"
#include "shapegen/geometry/tests/drawing_support.h"

namespace shapegen {
namespace {

using testing::InMemoryPartRow;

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
    InMemoryPartRow row;
    row.Set("parts.nonmetric", c.part_inch).Set("tools.nonmetric", c.tool_inch);
    row.Set("Length", c.length).Set("DMC", c.length).Set("Z1min", c.length);
    row.Set("CArC", 118.0).Set("CFREEARC", 7.0).Set("CMAINARC", 45.0).Set("Spinarc", 3.0);
    const UnitFlags units = FillGeo(row, part);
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

TEST(PartRecordFill, EmptyColumnsGiveTheirDefaults) {
  InMemoryPartRow row;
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

TEST(PartRecordFill, ConvertsValuesToTheFieldTypes) {
  InMemoryPartRow row;
  row.Set("Masknr", 2.5).Set("Teeth", 3.5).Set("Spindir", std::int64_t{-1}).Set("MatchM1", 65537.0);
  row.Set("DMCHANGE", 0.5).Set("standard", true).Set("clutch", std::int64_t{0});
  row.Set("KEYWORD", std::int64_t{12}).Set("ISONORM", std::wstring(L"ISO 1832"));
  row.Set("uselength", std::wstring(L"12.5")).Set("ADJZVAL", true);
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

TEST(PartRecordFill, ValuesThatDoNotFitRaiseRunTimeErrors) {
  struct test_case {
    const char* column;
    ColumnValue value;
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
    InMemoryPartRow row;
    row.Set(c.column, c.value);
    PartRecord part;
    try {
      FillGeo(row, part);
      ADD_FAILURE() << "no error";
    } catch (const platform::run_time_exception& e) {
      EXPECT_EQ(e.number(), c.error);
    }
  }
  InMemoryPartRow missing;
  missing.Drop("clutch");
  PartRecord part;
  EXPECT_THROW(FillGeo(missing, part), platform::_com_error);
}

TEST(PartRecordUnits, ConvertUnitComputesInDoublePrecision) {
  EXPECT_EQ(ConvertUnit(2.0f, true, false), 2.0 * 25.4);
  EXPECT_EQ(ConvertUnit(50.8f, false, true), static_cast<double>(50.8f) / 25.4);
  EXPECT_EQ(ConvertUnit(3.0f, true, true), 3.0);
}

}  // namespace
}  // namespace shapegen
