// The WHERE and ORDER BY clauses of the tool search.
#include <gtest/gtest.h>

#include "picker/db/query_filter.h"

namespace qmdb {
namespace {

using platform::_variant_t;

// An empty filter renders two empty strings, so callers can append both clauses unconditionally. A
// condition whose value is an empty variant is dropped, so only 8.5 becomes a bound parameter, and
// the two-argument add_condition compares with ">=".
TEST(QueryFilterTest, ConditionsRenderOneWhereClauseWithBoundValues) {
  QueryFilter none;
  EXPECT_EQ(none.where_clause(), L"");
  EXPECT_EQ(none.order_by_clause(), L"");

  QueryFilter one;
  one.add_condition(L"Tools.DMC", _variant_t(8.5)).add_condition(L"Tools.CLength", _variant_t());
  EXPECT_EQ(one.where_clause(), L" WHERE ( Tools.DMC >= ? )");
  ASSERT_EQ(one.parameters().size(), 1u);
  EXPECT_EQ(one.parameters()[0], _variant_t(8.5));

  QueryFilter two;
  // add_term inserts literal SQL with no parameter, and all terms are joined with AND in the order
  // added, so the parameters line up with the "?" marks in the text.
  two.add_term(L"Tools.Nr = CutData.ToolNr").add_condition(L"Tools.ClassNr", L"Like", _variant_t::of_i4(3));
  EXPECT_EQ(two.where_clause(), L" WHERE ( Tools.Nr = CutData.ToolNr AND Tools.ClassNr Like ? )");
  EXPECT_EQ(two.parameters(), std::vector<_variant_t>{_variant_t::of_i4(3)});
}

TEST(QueryFilterTest, SortTermsKeepTheirOrder) {
  QueryFilter order;
  // Sort terms are joined with " , " in the order added, and they never add bound parameters.
  order.add_order(L"Tools.CRadius", L"ASC").add_order(L"Tools.Nr", L"DESC");
  EXPECT_EQ(order.order_by_clause(), L" ORDER BY Tools.CRadius ASC , Tools.Nr DESC");
  EXPECT_TRUE(order.parameters().empty());
}

}  // namespace
}  // namespace qmdb
