// The interface size tables: values by code, unlisted codes, inch tools, and groups by code.
#include <gtest/gtest.h>

#include "shapegen/geometry/size_tables.h"

namespace shapegen {
namespace {

TEST(SizeTables, CodesThatShareARowShareAllSevenValues) {
  for (const std::int32_t code : {65554, 65739, 68545}) {
    SCOPED_TRACE(code);
    const float expected[] = {50.0f, 26.0f, 0.0f, 43.0f, 18.0f, 6.8f, 0.0f};
    for (int table = 1; table <= 7; ++table) EXPECT_EQ(MatchSizeMillimetres(table, code), expected[table - 1]);
  }
  EXPECT_EQ(MatchSizeTable1(66422, false), 0.0f);  // listed with an empty first column
  EXPECT_EQ(MatchSizeTable7(66422, false), 3.75f);
  EXPECT_EQ(MatchSizeTable4(65836, false), 26.96f);
  EXPECT_EQ(MatchSizeTable2(68538, false), 3.0f);
}

TEST(SizeTables, UnlistedCodesAndTablesGiveZero) {
  EXPECT_EQ(MatchSizeTable1(65841, false), 0.0f);
  EXPECT_EQ(MatchSizeTable1(0, false), 0.0f);
  EXPECT_EQ(MatchSizeTable1(12345, false), 0.0f);
  EXPECT_EQ(MatchSizeMillimetres(8, 65537), 0.0f);
}

TEST(SizeTables, InchToolsGetInches) {
  EXPECT_EQ(MatchSizeTable1(65537, true), static_cast<float>(50.0 / 25.4));
  EXPECT_EQ(MatchSizeTable2(65537, true), static_cast<float>(static_cast<double>(19.1f) / 25.4));
  EXPECT_EQ(MatchSizeTable1(65537, false), 50.0f);
}

TEST(SizeTables, GroupsAreFoundByCode) {
  struct test_case {
    std::int32_t code;
    InterfaceGroup group;
  };
  const test_case cases[] = {
      {65836, InterfaceGroup::A}, {65841, InterfaceGroup::A}, {65540, InterfaceGroup::B},
      {66247, InterfaceGroup::B}, {66038, InterfaceGroup::C}, {66424, InterfaceGroup::C},
      {65537, InterfaceGroup::D}, {66542, InterfaceGroup::D}, {66418, InterfaceGroup::D},
      {65693, InterfaceGroup::E}, {65808, InterfaceGroup::E}, {65258, InterfaceGroup::F},
      {71550, InterfaceGroup::F}, {65742, InterfaceGroup::F}, {66050, InterfaceGroup::None},
      {65562, InterfaceGroup::None}, {0, InterfaceGroup::None}, {65543, InterfaceGroup::None},
  };
  for (const test_case& c : cases) EXPECT_EQ(InterfaceGroupOf(c.code), c.group) << c.code;
}

}  // namespace
}  // namespace shapegen
