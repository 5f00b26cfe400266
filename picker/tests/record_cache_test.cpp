// The tool search's windowed result and its list items.
#include "picker/db/record_cache.h"
#include "picker/db/tool_query.h"
#include "picker/tests/picker_test_support.h"

namespace qmte::testing {
namespace {

using qmdb::DBRecordset;
// Uses a comma as the decimal separator and a dot for grouping, so a stored 8.5 is shown as "8,5".
const qmdb::number_format german{L',', L'.', "\3"};

// All tools sorted by number: 1001 1002 1003 1004 2001 2002 2003 2004 2005.
class RecordCache : public picker_database {
 protected:
  // Opening in the constructor gives each test an open recordset with nothing cached.
  RecordCache() { records_.Open(qmdb::ToolQuerySql({.sort_column = 4}, german)); }
  // This member is initialised before the constructor body runs, so Open finds it ready. It uses
  // db_ from the base fixture, which is constructed before any member.
  DBRecordset<ToolAssemblyItem> records_{db_, german};
};

// GetItem caches each row it reads, while FetchItem reads a row without caching it. So rows 0 and
// 4 are cached here and row 8 is not.
TEST_F(RecordCache, RowsByPositionInTheUsersFormat) {
  ASSERT_TRUE(records_.IsOpen());
  EXPECT_EQ(records_.GetRecordCount(), 9);
  const ToolAssemblyItem drill = records_.GetItem(0);
  EXPECT_EQ(drill.getItemString(0), L"8,5");
  EXPECT_EQ(drill.getItemString(2), L"0");
  EXPECT_EQ(drill.getItemString(3), L"140");
  EXPECT_EQ(drill.getItemString(4), L"1001");
  EXPECT_EQ(drill.getItemString(5), L"Drill D8.5 carbide");
  EXPECT_EQ(drill.getItemString(6), L"HSK63 WD 8.5x43");
  EXPECT_EQ(records_.GetItem(4).row().Nr, 2001);
  EXPECT_TRUE(records_.IsCached(0));
  EXPECT_TRUE(records_.IsCached(4));
  EXPECT_FALSE(records_.IsCached(1));
  EXPECT_EQ(records_.FetchItem(8).row().Nr, 2005);
  EXPECT_FALSE(records_.IsCached(8));
}

TEST_F(RecordCache, TheCacheHoldsTheVisibleRange) {
  // The range is inclusive: 2..5 holds four rows. Moving to 4..6 drops row 3, which is outside the
  // new range, and leaves three rows. A negative start empties the cache.
  records_.CacheRange(2, 5);
  EXPECT_EQ(records_.cached_count(), 4u);
  records_.CacheRange(4, 6);
  EXPECT_EQ(records_.cached_count(), 3u);
  EXPECT_FALSE(records_.IsCached(3));
  EXPECT_TRUE(records_.IsCached(6));
  records_.CacheRange(-1, 6);
  EXPECT_EQ(records_.cached_count(), 0u);

  // Both ends cached: nothing is read or dropped, even with a gap between them.
  records_.GetItem(0);
  records_.GetItem(5);
  // Rows 0 and 5 are already cached, so the count stays at 2 and rows 1 to 4 are not read.
  records_.CacheRange(0, 5);
  EXPECT_EQ(records_.cached_count(), 2u);
}

TEST_F(RecordCache, FindsAToolAgain) {
  // FindIndex returns the position in the sorted result: 2003 is the seventh tool, so its index is
  // 6. An unknown number, or any number once the result is empty, gives a negative index.
  EXPECT_EQ(records_.FindIndex(2003), 6);
  EXPECT_EQ(records_.FindIndex(1001), 0);
  EXPECT_LT(records_.FindIndex(4711), 0);
  records_.Open(qmdb::ToolQuerySql({.nr = L"9000"}, german));
  EXPECT_EQ(records_.GetRecordCount(), 0);
  EXPECT_LT(records_.FindIndex(1001), 0);
}

TEST_F(RecordCache, ClearKeepsNothingButTheConnection) {
  records_.GetItem(1);
  // Clear closes the recordset and empties the cache, but keeps the database connection.
  records_.Clear();
  EXPECT_FALSE(records_.IsOpen());
  EXPECT_EQ(records_.GetRecordCount(), 0);
  EXPECT_EQ(records_.cached_count(), 0u);
  // The connection made by the first Open serves the next one even when the file has gone.
  std::filesystem::rename(files_.front_end, folder_ / "moved.mde");
  records_.Open(qmdb::ToolQuerySql({}, german));
  EXPECT_EQ(records_.GetRecordCount(), 9);
}

TEST_F(RecordCache, ARowThatCannotBeReadIsLoggedAndNotCached) {
  // Index 9 is one past the last of the nine rows. GetItem logs the failure, rethrows the COM
  // error and caches nothing. CacheRange over 7..10 also throws, and the failing row stays
  // uncached.
  EXPECT_THROW(records_.GetItem(9), platform::_com_error);
  EXPECT_FALSE(records_.IsCached(9));
  EXPECT_TRUE(logs_.app_has("Failed to get data. Error: "));
  EXPECT_THROW(records_.CacheRange(7, 10), platform::_com_error);
  EXPECT_FALSE(records_.IsCached(9));
}

// Every item gets number 1 and the same text columns "d" and "x", so items differ only in the four
// dimension strings.
ToolAssemblyItem item(const wchar_t* dmc, const wchar_t* length, const wchar_t* radius, const wchar_t* arc) {
  return ToolAssemblyItem({1, dmc, length, radius, arc, L"d", L"x"});
}

TEST(ToolAssemblyItemTest, ComparesDimensionsColumnFirstThenTheOthers) {
  struct test_case {
    ToolAssemblyItem a, b;
    int column;
    int result;
  };
  // compare returns -1, 0 or 1. Column 0 puts DMC first (8.5 < 12), and column 1 puts length first
  // (43 > 26). A tie on the chosen column falls back to DMC, then radius, then arc. The text
  // columns 5 and 6 are equal in both items here, so they compare as 0.
  const test_case cases[] = {
      {item(L"8.5", L"43", L"0", L"140"), item(L"12", L"26", L"0.5", L"0"), 0, -1},
      {item(L"8.5", L"43", L"0", L"140"), item(L"12", L"26", L"0.5", L"0"), 1, 1},
      {item(L"8.5", L"26", L"0", L"140"), item(L"12", L"26", L"0.5", L"0"), 1, -1},  // equal length: DMC
      {item(L"12", L"26", L"0.5", L"140"), item(L"12", L"26", L"0.5", L"0"), 1, 1},  // then radius, then arc
      {item(L"12", L"26", L"0.5", L"0"), item(L"12", L"26", L"0.5", L"0"), 3, 0},
      {item(L"1", L"2", L"3", L"4"), item(L"9", L"9", L"9", L"9"), 5, 0},
      {item(L"1", L"2", L"3", L"4"), item(L"9", L"9", L"9", L"9"), 6, 0},
  };
  for (const test_case& c : cases) EXPECT_EQ(c.a.compare(&c.b, c.column), c.result) << c.column;
  // An empty DMC cannot be read as a number, so comparing on it throws std::invalid_argument
  // instead of returning an order.
  EXPECT_THROW(item(L"", L"1", L"1", L"1").compare(&cases[0].b, 0), std::invalid_argument);
}

TEST(ToolAssemblyItemTest, UnknownColumnsAndMissingItemsAreLogged) {
  log_lines logs;
  const ToolAssemblyItem one = item(L"1", L"2", L"3", L"4");
  // An unknown subitem gives an empty string and only a debug log line. Comparing with null
  // returns 0 and also logs.
  EXPECT_EQ(one.getItemString(7), L"");
  EXPECT_TRUE(logs.debug_has("ToolAssemblyItem::getItemString(): Invalid subitem requested: 7"));
  EXPECT_EQ(one.compare(nullptr, 0), 0);
  EXPECT_TRUE(logs.debug_has("Trying to compare null item!"));
  // Copies share one row.
  const ToolAssemblyItem copy = one;
  EXPECT_EQ(&copy.row(), &one.row());
}

}  // namespace
}  // namespace qmte::testing
