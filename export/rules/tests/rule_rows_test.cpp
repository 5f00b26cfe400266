// Rows of the rule tables written in the notation, checked against the cases their tables give:
// the notation must say what the tables say, with the typing they imply.
#include <gtest/gtest.h>

#include "export/rules/exceptions.h"
#include "export/rules/tests/rule_test_support.h"

namespace qmesprit {
namespace {

using namespace rules;
using testing::rule_test;

class RuleRowsTest : public rule_test {
 protected:
  // Builds only three fields: ToolDiameter in the component fields, and Comment and
  // ToolNoseCompensation in the tool file fields, each with its alternatives by tool type.
  void SetUp() override {
    build(
        [](export_definitions& d) {
          table_builder walk(d, d.component_fields);
          walk.field("ToolDiameter", none);
          walk.alt(types{11}, when(col("AdjDMVal") > 0), col("AdjDMVal"));
          // The new default applies to masks below 16 other than 11 and 12 that are no measuring
          // point and have a nonzero diameter, and takes AdjDMVal when it is nonzero, else DMC.
          walk.replace_default(when(int_(col("MaskNr")) < 16 && !in(col("MaskNr"), {11, 12}) &&
                                    !bool_(col("MeasurePoint")) && (col("AdjDMVal") != 0.0 || col("DMC") != 0.0)),
                               if_(col("AdjDMVal") != 0.0, col("AdjDMVal"), col("DMC")));

          table_builder row(d, d.tool_file_fields);
          row.field("Comment",
                    if_(unknownstyle, format(localized("val_descr_def_class"), tooltype),
                        text(col("Tool Description")) + " - " + col("Tool Design") + " - " + col("Tool Sort") +
                            if_(col("UserModel"), " - \"UserModel=" + text(col("ToolNr")), "")));
          row.field("ToolNoseCompensation", none);
          row.alt(types{16}, if_(in(col("Orientation"), {1, 2, 3, 4}), 1,
                                 if_(in(col("Orientation"), {5, 6, 7, 8}), 2,
                                     if_(col("Orientation") == 9, 0,
                                         reject(format(localized("err_orientation"), col("Orientation")))))));
          row.alt(types{15, 17}, if_(col("Orientation") == 9, 1, 0));
        },
        export_run_settings{1, false, 1});
  }

  // Feeds the parts to the component walk in the given order. The value is read only if the field
  // is ready for the tool type; otherwise an empty variant comes back.
  variant tool_diameter(int tool_type, std::initializer_list<memory_record> parts) {
    definitions().set_tool_type(tool_type);
    for (const memory_record& part : parts) definitions().prepare_component_right_to_left(part);
    const export_field& field = find_export_field(definitions().component_fields, "ToolDiameter");
    return field.is_ready(tool_type) ? export_field_value(definitions().component_fields, "ToolDiameter") : variant();
  }

  // Sets the type from its text, prepares the tool tables from the tool record, then reads the
  // named field.
  variant tool_row_value(const wchar_t* type_text, const memory_record& tool, const char* name) {
    definitions().set_tool_type_text(type_text);
    definitions().prepare_tool_tables(tool);
    return export_field_value(definitions().tool_file_fields, name);
  }

  // The null design and sort and a false UserModel keep the Comment on its plain concatenation.
  static memory_record tool_with_orientation(const variant& orientation) {
    memory_record tool{{L"Tool Description", L"Turning tool"},
                       {L"Tool Design", variant::null()},
                       {L"Tool Sort", variant::null()},
                       {L"ToolNr", 1},
                       {L"UserModel", false}};
    return tool.set(L"Orientation", orientation);
  }

  static memory_record part(int mask, double adjusted, double dmc, bool measure_point = false) {
    return {{L"MaskNr", short(mask)}, {L"AdjDMVal", adjusted}, {L"DMC", dmc}, {L"MeasurePoint", measure_point}};
  }
};

TEST_F(RuleRowsTest, ToolDiameterOfTheComponentWalk) {
  // Mask 11 is excluded, and the second part gives 12.0 from DMC; the third part's 8.0 is not
  // taken.
  EXPECT_TRUE(tool_diameter(3, {part(11, 0.0, 20.0), part(5, 0.0, 12.0), part(5, 0.0, 8.0)}) == variant(12.0));
  // Mask 16 fails the below-16 test and the measuring point is skipped, so the third part gives
  // its nonzero AdjDMVal 9.5 instead of its DMC.
  EXPECT_TRUE(tool_diameter(3, {part(16, 0.0, 20.0), part(3, 0.0, 0.0, true), part(3, 9.5, 10.0)}) == variant(9.5));
  // for tool type 11 an adjusted diameter of 0.4 rounds to 0 and does not count as positive
  EXPECT_TRUE(tool_diameter(11, {part(11, 0.4, 20.0), part(11, 6.0, 20.0)}) == variant(6.0));
  // Mask 12 is excluded and no other part is left, so the field is never ready and stays empty.
  EXPECT_TRUE(tool_diameter(3, {part(12, 0.0, 20.0)}).is_empty());
}

TEST_F(RuleRowsTest, CommentOfTheToolFile) {
  const memory_record tool{
      {L"Tool Description", L"End mill"}, {L"Tool Design", L"D10"}, {L"Tool Sort", L"HSS"}, {L"ToolNr", 12},
      {L"UserModel", variant::null()},    {L"Orientation", 3}};
  // A null UserModel counts as false, so no UserModel suffix is added.
  EXPECT_TRUE(tool_row_value(L"3", tool, "Comment") == variant(L"End mill - D10 - HSS"));
  memory_record user_model = tool;
  user_model.set(L"UserModel", true).set(L"Tool Design", variant::null());
  // A null Tool Design becomes empty text, which leaves two spaces between the separators.
  EXPECT_TRUE(tool_row_value(L"3", user_model, "Comment") == variant(L"End mill -  - HSS - \"UserModel=12"));
  // For type text 14 the unknownstyle branch is taken, and the localized class text replaces the
  // concatenation.
  EXPECT_TRUE(tool_row_value(L"14", tool, "Comment") ==
              variant(L"Tool class without an ESPRIT tool type, exported as type 1"));
}

TEST_F(RuleRowsTest, ToolNoseCompensationRejectsAnUnknownOrientation) {
  struct test_case {
    const wchar_t* type;
    variant orientation;
    int expected;
  };
  // clang-format off
  const test_case cases[] = {{L"16", variant(3), 1},   {L"16", variant(6), 2},   {L"16", variant(9), 0},
                        {L"16", variant(8.6), 0}, {L"17", variant(9), 1},   {L"17", variant(4), 0},
                        {L"15", variant::null(), 0}};
  // clang-format on
  for (const test_case& c : cases) {
    // 8.6 is expected to give the result of orientation 9. Type 15 uses the 15/17 alternative,
    // which only compares with 9, so a null orientation gives 0 there rather than a rejection.
    const variant value = tool_row_value(c.type, tool_with_orientation(c.orientation), "ToolNoseCompensation");
    // The integer literals of the rule come out as VT_INT.
    EXPECT_EQ(value.vt(), platform::VT_INT);
    EXPECT_EQ(value.to_int(), c.expected);
  }
  // Type 3 matches no alternative, and the default is none.
  EXPECT_TRUE(tool_row_value(L"3", tool_with_orientation(variant(3)), "ToolNoseCompensation").is_empty());
  // For type 16 each of these values falls through every test to reject, which throws tool_error.
  for (const variant& unknown : {variant::null(), variant(0), variant(10)}) {
    try {
      tool_row_value(L"16", tool_with_orientation(unknown), "ToolNoseCompensation");
      ADD_FAILURE() << "not rejected";
    } catch (const tool_error& error) {
      EXPECT_EQ(error.wide_message().rfind(L"Unknown tool orientation '", 0), 0u);
    }
  }
}

}  // namespace
}  // namespace qmesprit
