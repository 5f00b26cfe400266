// The export definitions object: tool types and styles, the component walks with the holder of a
// turning tool, and the system's tables.
#include <gtest/gtest.h>

#include "export/rules/exceptions.h"
#include "export/rules/export_columns.h"
#include "export/rules/tables/system_tables.h"
#include "export/rules/tests/rule_test_support.h"
#include "export/rules/tool_style.h"

namespace qmesprit {
namespace {

using namespace rules;
using testing::rule_test;

// Each listed type maps to its style; every other value tried, including 14, 21 to 24, 26, a
// negative number and a large one, maps to 0.
TEST(ToolStyle, EveryTypeWithAStyle) {
  const int styles[][2] = {{1, 155},  {2, 156},  {3, 159},  {4, 160},  {5, 161},  {6, 162},  {7, 163},
                           {8, 164},  {9, 264},  {10, 265}, {11, 266}, {12, 267}, {13, 268}, {15, 167},
                           {16, 137}, {17, 157}, {18, 260}, {19, 261}, {20, 269}, {25, 393}};
  for (const auto& row : styles) EXPECT_EQ(tool_style_of(row[0]), row[1]) << row[0];
  for (int none : {0, 14, 21, 22, 23, 24, 26, -1, 1000}) EXPECT_EQ(tool_style_of(none), 0) << none;
}

using ExportDefinitionsTest = rule_test;

// Each case gives the type text and the default type, then the expected type, style, unknown flag
// and whether exactly one app log line was written.
TEST_F(ExportDefinitionsTest, ToolTypeFromItsText) {
  struct test_case {
    const wchar_t* text;
    int default_type;
    int tool_type;
    int style;
    bool unknown;
    bool logged;
  };
  // clang-format off
  const test_case cases[] = {
      {L"16", 1, 16, 137, false, false}, {L"+3", 1, 3, 159, false, false},  {L"", 1, 1, 155, true, false},
      {L"12a", 1, 1, 155, true, true},   {L" 12", 1, 1, 155, true, true},   {L"12 ", 1, 1, 155, true, true},
      {L"99999999999", 1, 1, 155, true, true}, {L"14", 1, 1, 155, true, false}, {L"-3", 2, 2, 156, true, false},
      {L"", 0, 1, 155, true, false},     {L"14", 14, 14, 0, true, false},   {L"22", 17, 17, 157, true, false},
  };
  // clang-format on
  for (const test_case& c : cases) {
    // Rebuilt with no tables for each case, so only the default tool type of the settings changes
    // between cases.
    build([](export_definitions&) {}, export_run_settings{1, false, c.default_type});
    const std::size_t lines_before = logs_.app_lines().size();
    // Traced: "16" and "+3" parse; empty text, "14" (no style) and "-3" fall back to the default
    // without logging, while text with a letter, a space or too many digits for an int also falls
    // back but logs; a default of 0 becomes 1, a default of 14 stays with style 0, and every
    // fallback sets the unknown flag.
    EXPECT_EQ(definitions().set_tool_type_text(c.text), c.tool_type) << c.text;
    EXPECT_EQ(definitions().tool_type(), c.tool_type);
    EXPECT_EQ(definitions().style(), c.style) << c.text;
    EXPECT_EQ(definitions().unknown_style(), c.unknown) << c.text;
    EXPECT_EQ(logs_.app_lines().size(), lines_before + (c.logged ? 1 : 0)) << c.text;
  }
  // The logged line carries the text of the failed lexical cast.
  build([](export_definitions&) {});
  definitions().set_tool_type_text(L"12a");
  EXPECT_EQ(logs_.app_lines().back(),
            "Invalid tool type '12a': bad lexical cast: source type value could not be interpreted as target");
}

TEST_F(ExportDefinitionsTest, SettingTheToolTypeResetsEveryTable) {
  build([](export_definitions& d) {
    // Gives every table one field "F" with the value 1.
    for (export_field_table* table : d.tables()) table_builder(d, *table).field("F", 1);
  });
  export_definitions& d = definitions();
  const std::array<export_field_table*, 7> in_member_order{
      &d.tool_file_fields, &d.tool_check_fields, &d.geometry_check_fields, &d.kb_integration_fields,
      &d.component_fields, &d.influence_fields,  &d.holder_geometry_fields};
  EXPECT_EQ(d.tables(), in_member_order);
  // Prepared first, so the not-ready state checked below comes from set_tool_type and not from a
  // field that was never prepared.
  for (export_field_table* table : d.tables()) table->prepare(memory_record{});
  d.set_tool_type(18);
  for (export_field_table* table : d.tables()) {
    EXPECT_EQ(table->tool_type(), 18);
    EXPECT_FALSE(find_export_field(*table, "F").is_ready(18));
  }
}

// A walk of component records: the fields of the holder geometry are prepared only for a turning
// tool, on the record whose position is the holder's.
class ComponentWalkTest : public rule_test {
 protected:
  // CuttingPos takes Pos from a cutter record; HolderPos has a value only for the turning types,
  // on a record below the cutting position with mask 15 once CuttingPos is ready; HolderA3 reads
  // ZNose.
  void SetUp() override {
    build([](export_definitions& d) {
      table_builder walk(d, d.component_fields);
      walk.field("CuttingPos", when(bool_(col("Cutter"))), col("Pos"));
      walk.field("HolderPos", none);
      walk.alt(types{15, 16, 17, 18, 19, 22, 23, 24},
               when(ready(self["CuttingPos"]) && int_(col("Pos")) < self["CuttingPos"] && int_(col("MaskNr")) == 15),
               col("Pos"));
      table_builder holder(d, d.holder_geometry_fields);
      holder.field("HolderA3", col("ZNose"));
    });
  }

  // The tool type is set before the walk, which resets every table; records are fed in the given
  // order, highest Pos first in these tests.
  void walk(int tool_type, std::initializer_list<memory_record> components) {
    definitions().set_tool_type(tool_type);
    for (const memory_record& component : components) definitions().prepare_component_right_to_left(component);
  }

  bool holder_prepared() {
    return find_export_field(definitions().holder_geometry_fields, "HolderA3").is_ready(definitions().tool_type());
  }
  // Counts the debug lines with exactly this text, the ones logged on reaching the holder's
  // position.
  int reached_lines() {
    return static_cast<int>(std::count(logs_.debug_lines().begin(), logs_.debug_lines().end(),
                                       std::string("Reached holder pos, preparing holder data")));
  }

  // Pos is a VT_I4 variant and MaskNr a short, the column types the rules compare against.
  static memory_record part(int pos, int mask, bool cutter, double nose) {
    return {{L"Pos", variant::of_i4(pos)}, {L"MaskNr", short(mask)}, {L"Cutter", cutter}, {L"ZNose", nose}};
  }
};

// Traced: record 3 is the cutter, so CuttingPos is 3; record 2 has mask 15 and Pos 2 < 3, so
// HolderPos is 2 and the holder geometry is read from that record, HolderA3 25 rather than the 30
// of record 1.
TEST_F(ComponentWalkTest, ATurningToolPreparesItsHolderOnTheHolderRecord) {
  // HolderPos becomes ready on the record at position 2 itself (its own value is a VT_I4 column)
  walk(17, {part(3, 1, true, 4.0), part(2, 15, false, 25.0), part(1, 15, false, 30.0)});
  EXPECT_TRUE(holder_prepared());
  EXPECT_EQ(export_field_value(definitions().holder_geometry_fields, "HolderA3").to_double(), 25.0);
  EXPECT_EQ(reached_lines(), 1);
}

// Type 3 is not among the alternative's types, so HolderPos never gets a value and no holder
// record is reached.
TEST_F(ComponentWalkTest, OtherToolsNeverPrepareTheHolder) {
  walk(3, {part(3, 1, true, 4.0), part(2, 15, false, 25.0)});
  EXPECT_FALSE(holder_prepared());
  EXPECT_EQ(reached_lines(), 0);
}

// The mask-15 record comes first while CuttingPos is not yet ready, and the cutter record after it
// is not mask 15, so no holder is found.
TEST_F(ComponentWalkTest, AHolderAboveTheCutterIsNoHolder) {
  walk(17, {part(3, 15, false, 25.0), part(2, 1, true, 4.0)});
  EXPECT_FALSE(holder_prepared());
  EXPECT_EQ(reached_lines(), 0);
}

// Both records at position 2 log the line, but HolderA3 keeps the 25 of the first.
TEST_F(ComponentWalkTest, TwoRecordsAtTheHolderPositionKeepTheFirstValues) {
  walk(17, {part(3, 1, true, 4.0), part(2, 15, false, 25.0), part(2, 15, false, 99.0)});
  EXPECT_EQ(reached_lines(), 2);
  EXPECT_EQ(export_field_value(definitions().holder_geometry_fields, "HolderA3").to_double(), 25.0);
}

// Built with build_system_tables itself, so the column checks of the build pass before the names,
// counts, title and version lines below are compared.
TEST_F(ExportDefinitionsTest, TheSystemTablesHoldTheirFieldsInOrder) {
  export_definitions d({}, logs_.services(), rules::build_system_tables);
  auto names = [](const export_field_table& table) {
    std::vector<std::string> result;
    for (const export_field& field : table.fields()) result.push_back(field.name());
    return result;
  };
  EXPECT_EQ(names(d.tool_file_fields), std::vector<std::string>(tool_file_columns.begin(), tool_file_columns.end()));
  EXPECT_EQ(names(d.kb_integration_fields),
            std::vector<std::string>(kb_integration_columns.begin(), kb_integration_columns.end()));
  EXPECT_EQ(names(d.tool_check_fields),
            (std::vector<std::string>{"cutting_pos_checked", "holder_pos_checked", "naming_pos_checked"}));
  EXPECT_EQ(names(d.geometry_check_fields), std::vector<std::string>{"holder_geometry_checked"});
  EXPECT_EQ(d.component_fields.fields().size(), 11u);
  EXPECT_EQ(d.influence_fields.fields().size(), 8u);
  EXPECT_EQ(d.holder_geometry_fields.fields().size(), 14u);
  EXPECT_EQ(d.tool_file_fields.title(), "*------- Quillmark-ESPRIT-Interface File -------");
  EXPECT_EQ(d.tool_file_fields.version(), "FileVersion: 2.0");
  EXPECT_TRUE(d.kb_integration_fields.title().empty() && d.kb_integration_fields.version().empty());
  // A freshly built object has tool type 0, style 0 and no unknown style until a tool type is set.
  EXPECT_EQ(d.tool_type(), 0);
  EXPECT_EQ(d.style(), 0);
  EXPECT_FALSE(d.unknown_style());
}

}  // namespace
}  // namespace qmesprit
