/*
 * Turns the constant parameter and style tables into one style_definition for each known style,
 * built on first use and kept for the life of the program. For each style, make_style walks
 * parameter_table in order and keeps the rows its family carries. It gives each kept row a slot in
 * either the number array or the text array, and records a case-folded name index beside it.
 * find_style hands out pointers into that static set. style_definition::find resolves a name to a
 * place in `parameters`, and tools then map that place to a slot.
 */
#include "host/model/tool_styles.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/text/text.h"

namespace host::model {
namespace {

using platform::VT_BSTR;
using platform::VT_I4;
using platform::VT_R8;
// Short names for the carried_by values that both tables use.
constexpr auto every_style = parameter_definition::every_style;
constexpr auto milling = parameter_definition::milling;
constexpr auto turning = parameter_definition::turning;

// Every tool parameter, in the order of the tool file's columns.
constexpr parameter_definition parameter_table[] = {
    {L"ToolStyle", 500, VT_I4, every_style},
    {L"ToolID", 498, VT_BSTR, every_style},
    {L"ToolNumber", 501, VT_I4, every_style},
    {L"ToolUnit", 502, VT_I4, every_style},
    {L"ToolMaterial", 503, VT_BSTR, every_style},
    {L"SpindleDirection", 504, VT_I4, every_style},
    {L"Coolant", 505, VT_I4, every_style},
    {L"SimulationColor", 506, VT_I4, every_style},
    {L"NumberOfFlutes", 507, VT_I4, milling},
    {L"CustomSetting1", 508, VT_BSTR, every_style},
    {L"CustomSetting2", 509, VT_BSTR, every_style},
    {L"CustomSetting3", 510, VT_BSTR, every_style},
    {L"CustomSetting4", 511, VT_BSTR, every_style},
    {L"CustomSetting5", 512, VT_BSTR, every_style},
    {L"CustomSetting6", 513, VT_BSTR, every_style},
    {L"CustomSetting7", 514, VT_BSTR, every_style},
    {L"CustomSetting8", 515, VT_BSTR, every_style},
    {L"CustomSetting9", 516, VT_BSTR, every_style},
    {L"CustomSetting10", 517, VT_BSTR, every_style},
    {L"Comment", 518, VT_BSTR, every_style},
    {L"ToolDiameter", 519, VT_R8, every_style},
    {L"ControlDiameter", 520, VT_R8, milling},
    {L"ToolLength", 521, VT_R8, every_style},
    {L"ToolRadius", 522, VT_R8, milling},
    {L"ToolTip", 523, VT_R8, milling},
    {L"CornerRadius", 524, VT_R8, every_style},
    {L"CornerRadiusType", 525, VT_I4, milling},
    {L"ToolAngle", 526, VT_R8, every_style},
    {L"TaperAngle", 527, VT_R8, milling},
    {L"ChamferAngle", 528, VT_R8, milling},
    {L"FluteLength", 529, VT_R8, milling},
    {L"ThreadLength", 530, VT_R8, every_style},
    {L"ToolThickness", 531, VT_R8, every_style},
    {L"InnerDiameter", 532, VT_R8, milling},
    {L"TipDiameter", 533, VT_R8, milling},
    {L"TipDepth", 534, VT_R8, milling},
    {L"ShankDiameter", 535, VT_R8, every_style},
    {L"HolderDiameter", 536, VT_R8, milling},
    {L"OverallLength", 537, VT_R8, every_style},
    {L"Pitch", 538, VT_R8, every_style},
    {L"Orientation", 539, VT_I4, every_style},
    {L"HolderID", 540, VT_BSTR, every_style},
    {L"HolderType", 541, VT_I4, every_style},
    {L"HolderStyle", 542, VT_I4, every_style},
    {L"HolderLeadAngle", 543, VT_R8, turning},
    {L"HolderHand", 544, VT_I4, turning},
    {L"HolderDimensionE", 545, VT_R8, turning},
    {L"HolderDimensionD", 546, VT_R8, every_style},
    {L"HolderDimensionC", 547, VT_R8, turning},
    {L"HolderDimensionB", 548, VT_R8, turning},
    {L"HolderDimensionA", 549, VT_R8, every_style},
    {L"HolderClearanceAngle", 550, VT_R8, turning},
    {L"HolderClampStyle", 551, VT_I4, turning},
    {L"HolderShankDiameter", 552, VT_R8, turning},
    {L"HolderDimensionF", 553, VT_R8, turning},
    {L"HolderBoringBarType", 554, VT_I4, turning},
    {L"HolderComment", 555, VT_BSTR, every_style},
    {L"InsertID", 556, VT_BSTR, every_style},
    {L"InsertType", 557, VT_I4, turning},
    {L"InsertThickness", 558, VT_R8, turning},
    {L"InsertShape", 559, VT_I4, turning},
    {L"InsertTolerance", 560, VT_I4, turning},
    {L"InsertCrossSectionType", 561, VT_I4, turning},
    {L"InsertSize", 562, VT_R8, turning},
    {L"InsertHand", 563, VT_I4, turning},
    {L"InsertDimensionY", 564, VT_R8, turning},
    {L"InsertDimensionX", 565, VT_R8, turning},
    {L"InsertComment", 566, VT_BSTR, every_style},
    {L"ToolFilletRadius", 567, VT_R8, every_style},
    {L"ToolAngle1", 568, VT_R8, turning},
    {L"InsertWidth", 569, VT_R8, turning},
    {L"InsertLength", 570, VT_R8, turning},
    {L"TouchOffAngle", 571, VT_R8, turning},
    {L"SideReliefAngle", 572, VT_R8, turning},
    {L"ReliefAngle", 573, VT_R8, turning},
    {L"ToolNoseCompensation", 574, VT_I4, turning},
    {L"ToolAngle0", 575, VT_R8, turning},
    {L"MiniBoringL2", 576, VT_R8, turning},
    {L"MiniBoringL1", 577, VT_R8, turning},
    {L"MiniBoringL0", 578, VT_R8, turning},
    {L"MiniBoringH", 579, VT_R8, turning},
    {L"LatheToolOrientation", 580, VT_I4, every_style},
    {L"EdgeShiftRegister", 581, VT_I4, turning},
    {L"ToolNoseRadius", 582, VT_R8, turning},
    {L"ControlEdge", 583, VT_I4, turning},
    {L"TurretID", 584, VT_I4, every_style},
    {L"StationID", 585, VT_I4, every_style},
    {L"ToolShiftX", 586, VT_R8, every_style},
    {L"ToolShiftY", 587, VT_R8, every_style},
    {L"ToolShiftZ", 588, VT_R8, every_style},
    {L"LengthCompRegister", 589, VT_I4, every_style},
    {L"ZTCMovement", 590, VT_I4, every_style},
    {L"YTCMovement", 591, VT_I4, every_style},
    {L"XTCMovement", 592, VT_I4, every_style},
    {L"ZTCLocation", 593, VT_R8, every_style},
    {L"YTCLocation", 594, VT_R8, every_style},
    {L"XTCLocation", 595, VT_R8, every_style},
    {L"InitialClearance", 596, VT_R8, every_style},
    {L"ThreadPerUnit", 597, VT_R8, every_style},
    {L"TipAngle", 598, VT_R8, milling},
    {L"ShankAngle", 599, VT_R8, milling},
    {L"ShankBottomLength", 600, VT_R8, milling},
    {L"ShankTopDiameter", 601, VT_R8, milling},
    {L"ShankType", 602, VT_I4, milling},
    {L"ShankExtension", 603, VT_R8, milling},
    {L"TopRadius", 604, VT_R8, milling},
    {L"SlotMillType", 605, VT_I4, milling},
    {L"BottomRadius", 606, VT_R8, milling},
    {L"InsertHeight", 607, VT_R8, every_style},
    {L"ICDiameter", 608, VT_R8, turning},
    {L"DiamondAngle", 609, VT_R8, turning},
    {L"BottomClearance", 610, VT_R8, every_style},
    {L"OrientationAngle", 611, VT_R8, every_style},
    {L"NumberOfInserts", 612, VT_I4, milling},
    {L"CuttingLength", 613, VT_R8, every_style},
    {L"BoringBarType", 614, VT_I4, every_style},
    {L"ChamferShape", 615, VT_I4, milling},
    {L"TipLength", 616, VT_R8, milling},
    {L"ToolUpperDiameter", 617, VT_R8, milling},
    {L"ThreadAngle", 618, VT_R8, every_style},
    {L"ThreadType", 619, VT_I4, every_style},
};

// A style and the kind of tool it is (milling or turning), which decides the parameters it carries.
struct style_row {
  // The number that find_style compares with the style it is asked for.
  long style;
  parameter_definition::carried_by family;
};

// clang-format off
constexpr style_row style_table[] = {
    {137, turning}, {155, milling}, {156, milling},
    {157, turning}, {159, milling}, {160, milling},
    {161, milling}, {162, milling}, {163, milling},
    {164, milling}, {167, milling}, {260, turning},
    {261, turning}, {264, milling}, {265, milling},
    {266, milling}, {267, milling}, {268, milling},
    {269, milling}, {393, milling},
};
// clang-format on

bool carries(parameter_definition::carried_by family, parameter_definition::carried_by carriers) {
  // A row marked every_style goes to each style; milling and turning rows go only to styles of
  // that family, so NumberOfFlutes (milling) is left out of style 137 (turning).
  return carriers == every_style || carriers == family;
}

// Visits rows in table order, so `parameters` keeps the column order of the tool file, minus the
// rows of the other family.
std::unique_ptr<style_definition> make_style(const style_row& row) {
  auto style = std::make_unique<style_definition>();
  style->style = row.style;
  for (const auto& definition : parameter_table) {
    // A skipped row takes no slot, so a style's arrays hold only the values it carries.
    if (!carries(row.family, definition.carriers)) continue;
    // Text rows take the next text slot, and VT_I4 and VT_R8 rows share the number slots. For
    // every family, ToolStyle gets number 0, ToolID text 0, ToolNumber number 1, ToolUnit number 2
    // and ToolMaterial text 1, since all styles carry those rows.
    const std::size_t slot = definition.type == VT_BSTR ? style->texts++ : style->numbers++;
    // The size before push_back is the new entry's place; if two names ever fold to the same key,
    // emplace keeps the first place.
    style->by_folded_name.emplace(platform::text::fold_case(definition.name), style->parameters.size());
    // Points into the static parameter_table, which lasts as long as the program, so the pointer
    // stays valid.
    style->parameters.push_back({&definition, slot});
  }
  return style;
}

}  // namespace

// Folds the name with the same fold_case that make_style used, so "tooldiameter" and
// "TOOLDIAMETER" both find ToolDiameter when the style carries it.
std::optional<std::size_t> style_definition::find(std::wstring_view name) const {
  const auto found = by_folded_name.find(platform::text::fold_case(name));
  if (found == by_folded_name.end()) return std::nullopt;
  // A place in `parameters`, not a slot; the tool gets the slot through parameters[place].slot.
  return found->second;
}

const style_definition* find_style(long style) {
  // Built once: every tool of a style shares its definition.
  static const auto styles = [] {
    std::vector<std::unique_ptr<style_definition>> all;
    for (const auto& row : style_table) all.push_back(make_style(row));
    return all;
  }();
  // A linear scan in style_table order; a style that is not listed gives null.
  for (const auto& definition : styles)
    if (definition->style == style) return definition.get();
  return nullptr;
}

}  // namespace host::model
