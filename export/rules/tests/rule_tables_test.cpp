// The system's rule tables as a whole: the tool-type sets of their alternatives.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "export/rules/tables/system_tables.h"
#include "export/rules/tests/rule_test_support.h"
#include "export/rules/tool_types.h"

namespace qmesprit::testing {
namespace {

TEST(RuleTables, TheAlternativesUseTheirTwentySevenToolTypeSets) {
  recording_services logs;
  export_definitions d({}, logs.services(), rules::build_system_tables);
  std::set<std::vector<int>> used;
  int alternatives = 0;
  for (const export_field_table* table : d.tables()) {
    for (const export_field& field : table->fields()) {
      for (const field_alternative& alternative : field.alternatives()) {
        const auto* types = alternative.condition.target<tool_types>();
        ASSERT_NE(types, nullptr) << field.name();
        used.emplace(types->codes().begin(), types->codes().end());
        ++alternatives;
      }
    }
  }
  // clang-format off
  const std::set<std::vector<int>> expected{
      {2, 3}, {2, 3, 5, 6, 13}, {3}, {3, 20}, {4}, {4, 20}, {6}, {6, 7, 8, 10, 13}, {7}, {8, 16}, {8, 20}, {8, 25}, {10},
      {10, 11}, {11}, {12}, {13}, {15, 16, 17, 18, 19}, {15, 16, 17, 18, 19, 22, 23, 24}, {15, 17}, {15, 17, 18},
      {15, 17, 18, 19}, {16}, {18}, {18, 19}, {19}, {20}};
  // clang-format on
  EXPECT_EQ(used, expected);
  // 89 in the tool file, 4 in the component fields, one in each check table
  EXPECT_EQ(alternatives, 95);
}

}  // namespace
}  // namespace qmesprit::testing
