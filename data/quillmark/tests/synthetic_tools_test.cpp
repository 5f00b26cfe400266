// The synthetic tools the benchmarks add to the demo back-end: three parts and four cutting-data
// records each, and a batch of taken numbers that fails whole and leaves nothing behind.
#include "data/quillmark/tests/quillmark_fixture.h"

namespace data::testing {
namespace {

using namespace platform;

class SyntheticTools : public demo_database {};

TEST_F(SyntheticTools, EachToolHasThreePartsAndFourCuttingDataRecords) {
  add_synthetic_tools(files_.back_end, 25, 500000);
  auto c = connect();
  EXPECT_EQ(rows(c, L"SELECT Nr FROM Tools WHERE Nr >= 500000", {L"Nr"}).size(), 25u);
  const auto counts =
      rows(c,
           L"SELECT ToolNr, Count(*) AS Parts, Sum(Abs(Parts.NameGiving)) AS Naming FROM ToolParts INNER "
           L"JOIN Parts ON Parts.ID = ToolParts.PartID WHERE ToolNr >= 500000 GROUP BY ToolNr",
           {L"Parts", L"Naming"});
  ASSERT_EQ(counts.size(), 25u);
  for (const auto& row : counts) {
    EXPECT_EQ(row[0].to_int(), 3);
    EXPECT_EQ(row[1].to_int(), 1);
  }
  EXPECT_EQ(rows(c, L"SELECT Nr FROM CutData WHERE ToolNr >= 500000", {L"Nr"}).size(), 100u);
  // Numbers that are taken already make the whole batch fail and leave nothing behind.
  EXPECT_ANY_THROW(add_synthetic_tools(files_.back_end, 10, 500020));
  EXPECT_EQ(rows(c, L"SELECT Nr FROM Tools WHERE Nr >= 500000", {L"Nr"}).size(), 25u);
}

}  // namespace
}  // namespace data::testing
