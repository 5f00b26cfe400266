#include "addin/import/parameter_mapping.h"

#include <unordered_map>

#include "addin/import/tool_columns.h"
#include "addin/import/tool_lookup.h"
#include "addin/knowledge/kbm.h"
#include "addin/services/run_time_errors.h"
#include "addin/services/settings.h"
#include "addin/services/tool_services.h"
#include "platform/text/text.h"

namespace addin {
namespace {

using platform::_variant_t;

// How a column's parameter gets its value.
enum class source {
  text,               // the field's text, also when it is empty
  cutter_material,    // the knowledge base's cutter material for the field
  zero_if_empty,      // "0" for an empty field
  column_84,          // the text of column 84, not of this column
  lathe_orientation,  // the row's lathe orientation (LatheOrientationValue)
  unless_empty,       // the text, written only when it is not empty
  or_configured,      // the field unless it is empty, blank or "0"; else the configured value (default "1")
  text_then_redraw,   // the text; then the host is asked to draw the tool anew
};

struct parameter_column {
  std::size_t column;
  const wchar_t* parameter;
  source how = source::text;
};

// Columns 4 to 126 in the order they are written. Not here: 59, 75, 101, 104 (used nowhere or
// elsewhere), 3, 41, 88, 89 (new tools only: placement.cpp), 102 (a custom property).
constexpr parameter_column parameter_columns[] = {
    {4, L"ToolUnit"},
    {5, L"ToolMaterial", source::cutter_material},
    {6, L"SpindleDirection"},
    {7, L"Coolant"},
    {8, L"SimulationColor"},
    {9, L"NumberOfFlutes"},
    {10, L"CustomSetting1"},
    {11, L"CustomSetting2"},
    {12, L"CustomSetting3"},
    {13, L"CustomSetting4"},
    {14, L"CustomSetting5"},
    {15, L"CustomSetting6", source::column_84},
    {16, L"CustomSetting7"},
    {17, L"CustomSetting8"},
    {18, L"CustomSetting9"},
    {19, L"CustomSetting10"},
    {20, L"Comment"},
    {21, L"ToolDiameter"},
    {22, L"ControlDiameter"},
    {23, L"ToolLength"},
    {24, L"ToolRadius"},
    {25, L"ToolTip"},
    {26, L"CornerRadius"},
    {27, L"CornerRadiusType"},
    {28, L"ToolAngle"},
    {29, L"TaperAngle", source::zero_if_empty},
    {30, L"ChamferAngle"},
    {31, L"FluteLength"},
    {32, L"ThreadLength"},
    {33, L"ToolThickness"},
    {34, L"InnerDiameter"},
    {35, L"TipDiameter"},
    {36, L"TipDepth"},
    {37, L"ShankDiameter"},
    {38, L"HolderDiameter"},
    {39, L"OverallLength"},
    {40, L"Pitch"},
    {42, L"HolderID"},
    {43, L"HolderType"},
    {44, L"HolderStyle"},
    {45, L"HolderLeadAngle"},
    {46, L"HolderHand"},
    {47, L"HolderDimensionE"},
    {48, L"HolderDimensionD"},
    {49, L"HolderDimensionC"},
    {50, L"HolderDimensionB"},
    {51, L"HolderDimensionA"},
    {52, L"HolderClearanceAngle"},
    {53, L"HolderClampStyle"},
    {54, L"HolderShankDiameter"},
    {55, L"HolderDimensionF"},
    {56, L"HolderBoringBarType"},
    {57, L"HolderComment"},
    {58, L"InsertID"},
    {60, L"InsertType"},
    {61, L"InsertThickness"},
    {62, L"InsertShape"},
    {63, L"InsertTolerance"},
    {64, L"InsertCrossSectionType"},
    {65, L"InsertSize"},
    {66, L"InsertHand"},
    {67, L"InsertDimensionY"},
    {68, L"InsertDimensionX"},
    {69, L"InsertComment"},
    {70, L"ToolFilletRadius"},
    {71, L"ToolAngle1"},
    {72, L"InsertWidth"},
    {73, L"InsertLength"},
    {74, L"TouchOffAngle"},
    {76, L"SideReliefAngle"},
    {77, L"ReliefAngle"},
    {78, L"ToolNoseCompensation"},
    {79, L"ToolAngle0"},
    {80, L"MiniBoringL2"},
    {81, L"MiniBoringL1"},
    {82, L"MiniBoringL0"},
    {83, L"MiniBoringH"},
    {84, L"LatheToolOrientation", source::lathe_orientation},
    {85, L"EdgeShiftRegister"},
    {86, L"ToolNoseRadius"},
    {87, L"ControlEdge"},
    {90, L"ToolShiftX"},
    {91, L"ToolShiftY"},
    {92, L"ToolShiftZ"},
    {93, L"LengthCompRegister", source::unless_empty},
    {94, L"ZTCMovement", source::or_configured},
    {95, L"YTCMovement", source::or_configured},
    {96, L"XTCMovement", source::or_configured},
    {97, L"ZTCLocation"},
    {98, L"YTCLocation"},
    {99, L"XTCLocation"},
    {100, L"InitialClearance"},
    {103, L"ThreadPerUnit", source::text_then_redraw},
    {105, L"TipAngle"},
    {106, L"ShankAngle"},
    {107, L"ShankBottomLength"},
    {108, L"ShankTopDiameter"},
    {109, L"ShankType"},
    {110, L"ShankExtension"},
    {111, L"TopRadius"},
    {112, L"SlotMillType"},
    {113, L"BottomRadius"},
    {114, L"InsertHeight"},
    {115, L"ICDiameter"},
    {116, L"DiamondAngle"},
    {117, L"BottomClearance"},
    {118, L"OrientationAngle"},
    {119, L"NumberOfInserts"},
    {120, L"CuttingLength"},
    {121, L"BoringBarType"},
    {122, L"ChamferShape"},
    {123, L"TipLength"},
    {124, L"ToolUpperDiameter"},
    {125, L"ThreadAngle"},
    {126, L"ThreadType"},
};

// The value a column's parameter gets, or nothing when it is not written.
std::optional<_variant_t> column_value(module_state& state, const parameter_column& c, const tool_file::row& row,
                                       const row_values& values) {
  const std::wstring& field = row[c.column];
  switch (c.how) {
    case source::text:
    case source::text_then_redraw: return _variant_t(field);
    case source::cutter_material:
      if (!values.cutter_material) return std::nullopt;
      return _variant_t(*values.cutter_material);
    case source::zero_if_empty: return _variant_t(mQuillmark::ZeroIfEmpty(field));
    case source::column_84: return _variant_t(row[tool_file::column::lathe_tool_orientation]);
    case source::lathe_orientation: return values.lathe_orientation;
    case source::unless_empty:
      if (field.empty()) return std::nullopt;
      return _variant_t(field);
    case source::or_configured: return _variant_t(global::ValueOrCfg(state, _variant_t(field), c.parameter, L"1"));
  }
  return std::nullopt;
}

// The tool's parameters by name (letter case ignored, as the host finds them), taken in one pass: a
// column whose parameter the tool's style lacks is passed over without a failed call for it.
class parameters_by_name {
 public:
  explicit parameters_by_name(host::IToolParameters& parameters) noexcept {
    skip_failure([&] {
      const long count = parameters.Count();
      for (long i = 1; i <= count; ++i) {
        com_ptr<host::IParameter> parameter = parameters.Item(_variant_t::of_i4(i));
        by_name_.emplace(platform::text::fold_case(must(parameter).Name()), std::move(parameter));
      }
    });
  }
  void write(std::wstring_view name, const _variant_t& value) noexcept {
    const auto found = by_name_.find(platform::text::fold_case(name));
    if (found == by_name_.end()) return;
    skip_failure([&] {
      // The host refuses an empty text for a number and the parameter keeps its value: most of a
      // row's fields are empty, and the refusal is the costly part of the row, so it is not asked.
      if (value.vt() == platform::VT_BSTR && value.text().empty() && found->second->Type() != platform::VT_BSTR) return;
      found->second->Value(value);
    });
  }

 private:
  std::unordered_map<std::wstring, com_ptr<host::IParameter>> by_name_;
};

}  // namespace

row_values read_row_values(const tool_file::row& row) {
  row_values values;
  values.lathe_orientation =
      LatheOrientationValue(row[tool_file::column::custom_setting6], row[tool_file::column::lathe_tool_orientation]);
  // A cutter material the knowledge base cannot give leaves the tool's ToolMaterial as it was.
  skip_failure([&] { values.cutter_material = kbm::GetCutterMaterialId(row[tool_file::column::tool_material]); });
  return values;
}

void write_parameter(host::IToolParameters& parameters, std::wstring_view name, const _variant_t& value) noexcept {
  skip_failure([&] { must(parameters.Item(_variant_t(name))).Value(value); });
}

void write_custom_property(const com_ptr<host::ITool>& tool, const std::wstring& name, long type,
                           const _variant_t& value) noexcept {
  skip_failure([&] { must(global::EnsureCustomProperty(tool, name, type)).Value(value); });
}

void write_tool_parameters(module_state& state, const com_ptr<host::ITool>& tool, host::IToolParameters& parameters,
                           const tool_file::row& row, const row_values& values, bool has_user_model) {
  write_custom_property(tool, L"OldLatheToolOrientation", host::property_long, _variant_t::of_i4(0));
  write_custom_property(tool, L"OldOrientation", host::property_long, _variant_t::of_i4(0));
  parameters_by_name by_name(parameters);
  for (const parameter_column& c : parameter_columns) {
    std::optional<_variant_t> value;
    skip_failure([&] { value = column_value(state, c, row, values); });
    if (value) by_name.write(c.parameter, *value);
    if (c.how == source::text_then_redraw) skip_failure([&] { parameters.RebuildGraphics(true); });
  }
  if (has_user_model) {
    by_name.write(L"HolderDimensionA", _variant_t::of_i4(0));
    by_name.write(L"HolderDimensionD", _variant_t::of_i4(0));
  }
}

void write_saved_values(const com_ptr<host::ITool>& tool, const tool_file::row& row) {
  namespace column = tool_file::column;
  using platform::text::leading_number;  // "." the decimal point whatever the locale
  write_custom_property(tool, L"ToolShiftXSave", host::property_double, leading_number(row[column::tool_shift_x]));
  write_custom_property(tool, L"ToolShiftYSave", host::property_double, leading_number(row[column::tool_shift_y]));
  write_custom_property(tool, L"ToolShiftZSave", host::property_double, leading_number(row[column::tool_shift_z]));
  write_custom_property(tool, L"ToolStyle", host::property_long, _variant_t(row[column::tool_style]));
  write_custom_property(tool, L"UserModelFlag", host::property_long, _variant_t(row[column::user_model_flag]));
}

}  // namespace addin
