#include "addin/import/parameter_mapping.h"

#include <algorithm>
#include <iterator>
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
  lathe_orientation,  // the row's lathe orientation (lathe_orientation_value)
  unless_empty,       // the text, written only when it is not empty
  or_configured,      // the field unless it is empty, blank or "0"; else the configured value (default "1")
  text_then_redraw,   // the text; then the host is asked to draw the tool anew
};

struct parameter_column {
  std::size_t column;
  source how = source::text;
};

// Columns 4 to 126 are written in their order, each to the parameter of its name, as text but for
// the columns below. Not written: 41, 88, 89 (new tools only: placement.cpp), 59, 75, 101, 104
// (used nowhere or elsewhere), 102 (a custom property).
constexpr std::size_t first_written_column = 4;
constexpr std::size_t columns_not_written[] = {41, 59, 75, 88, 89, 101, 102, 104};
constexpr parameter_column columns_not_taken_as_text[] = {
    {tool_file::column::tool_material, source::cutter_material},
    {tool_file::column::custom_setting6, source::column_84},
    {tool_file::column::taper_angle, source::zero_if_empty},
    {tool_file::column::lathe_tool_orientation, source::lathe_orientation},
    {tool_file::column::length_comp_register, source::unless_empty},
    {94, source::or_configured},  // ZTCMovement
    {95, source::or_configured},  // YTCMovement
    {96, source::or_configured},  // XTCMovement
    {tool_file::column::thread_per_unit, source::text_then_redraw},
};

source source_of(std::size_t column) {
  for (const parameter_column& c : columns_not_taken_as_text)
    if (c.column == column) return c.how;
  return source::text;
}

bool is_written(std::size_t column) {
  return std::find(std::begin(columns_not_written), std::end(columns_not_written), column) ==
         std::end(columns_not_written);
}

const wchar_t* parameter_of(const parameter_column& c) { return tool_file::column::names[c.column].data(); }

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
    case source::or_configured: return _variant_t(global::ValueOrCfg(state, _variant_t(field), parameter_of(c), L"1"));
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
      lathe_orientation_value(row[tool_file::column::custom_setting6], row[tool_file::column::lathe_tool_orientation]);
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
  for (std::size_t column = first_written_column; column < tool_file::column_count; ++column) {
    if (!is_written(column)) continue;
    const parameter_column c{column, source_of(column)};
    std::optional<_variant_t> value;
    skip_failure([&] { value = column_value(state, c, row, values); });
    if (value) by_name.write(parameter_of(c), *value);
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
