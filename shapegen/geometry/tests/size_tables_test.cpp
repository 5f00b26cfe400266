// The interface size tables: values by code, unlisted codes, inch tools, and groups by code.
#include <gtest/gtest.h>

#include "shapegen/geometry/size_tables.h"

namespace shapegen {
namespace {

// The three codes share one row, so each of the seven tables gives the same value for all of them.
TEST(SizeTables, CodesThatShareARowShareAllSevenValues) {
  for (const std::int32_t code : {65554, 65739, 68545}) {
    SCOPED_TRACE(code);
    const float expected[] = {50.0f, 26.0f, 0.0f, 43.0f, 18.0f, 6.8f, 0.0f};
    for (int table = 1; table <= 7; ++table) EXPECT_EQ(match_size_millimetres(table, code), expected[table - 1]);
  }
  // An empty column reads as 0 even when other tables list the code; table 7 still gives 3.75 for
  // 66422.
  EXPECT_EQ(MatchSizeTable1(66422, false), 0.0f);  // listed with an empty first column
  EXPECT_EQ(MatchSizeTable7(66422, false), 3.75f);
  EXPECT_EQ(match_size_table_4(65836, false), 26.96f);
  EXPECT_EQ(match_size_table_2(68538, false), 3.0f);
}

// A code that no table lists, code 0, and a table number outside 1 to 7 all give 0.
TEST(SizeTables, UnlistedCodesAndTablesGiveZero) {
  EXPECT_EQ(MatchSizeTable1(65841, false), 0.0f);
  EXPECT_EQ(MatchSizeTable1(0, false), 0.0f);
  EXPECT_EQ(MatchSizeTable1(12345, false), 0.0f);
  EXPECT_EQ(match_size_millimetres(8, 65537), 0.0f);
}

// The stored millimetre value is divided by 25.4 in double and then rounded to float. For 19.1 the
// float is widened before the division.
TEST(SizeTables, InchToolsGetInches) {
  EXPECT_EQ(MatchSizeTable1(65537, true), static_cast<float>(50.0 / 25.4));
  EXPECT_EQ(match_size_table_2(65537, true), static_cast<float>(static_cast<double>(19.1f) / 25.4));
  EXPECT_EQ(MatchSizeTable1(65537, false), 50.0f);
}

// Group membership does not follow the size tables: 65841 is in group A though table 1 does not
// list it.
TEST(SizeTables, GroupsAreFoundByCode) {
  struct test_case {
    std::int32_t code;
    interface_group group;
  };
  // clang-format off
  const test_case cases[] = {
      {65836, interface_group::A}, {65841, interface_group::A}, {65540, interface_group::B},
      {66247, interface_group::B}, {66038, interface_group::C}, {66424, interface_group::C},
      {65537, interface_group::D}, {66542, interface_group::D}, {66418, interface_group::D},
      {65693, interface_group::E}, {65808, interface_group::E}, {65258, interface_group::F},
      {71550, interface_group::F}, {65742, interface_group::F}, {66050, interface_group::none},
      {65562, interface_group::none}, {0, interface_group::none}, {65543, interface_group::none},
  };
  // clang-format on
  for (const test_case& c : cases) EXPECT_EQ(interface_group_of(c.code), c.group) << c.code;
}

}  // namespace
}  // namespace shapegen
