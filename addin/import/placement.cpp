#include "addin/import/placement.h"

#include <optional>

#include "addin/import/setup_stations.h"
#include "addin/import/tool_columns.h"
#include "addin/services/run_time_errors.h"
#include "addin/services/settings.h"

namespace addin {
namespace {

using platform::_variant_t;

struct holder_base {
  long interface_size;
  double length;
};
constexpr holder_base holder_bases[] = {{30, 63.95}, {40, 84.125}, {45, 98.425}, {50, 117.5}, {60, 177.8}};

// Turret type whose stations are not numbered like the tools.
constexpr long turret_numbered_apart = 5;

// The configured value where the row gives none, as a 32-bit whole number.
_variant_t configured_number(module_state& state, const std::wstring& field, const wchar_t* key) {
  return _variant_t(global::ValueOrCfg(state, _variant_t(mQuillmark::ZeroIfEmpty(field)), key, L"1"))
      .converted(platform::VT_I4);
}

// Whether a tool-number column asks for a number to be searched: it holds 0, nothing (which a
// machine's export leaves for every tool no tool list numbers) or a text that is no number (the
// text after "/T" in a user id, such as "5a", where the database has no T-Number column).
bool counts_as_zero(const _variant_t& tool_number) {
  try {
    return tool_number.to_double() == 0;
  } catch (const platform::_com_error&) {
    return true;
  }
}

// On a lathe whose first turret numbers its stations like the tools, a new tool's station follows
// its number.
bool stations_follow_numbers(host::IDocument& document) {
  bool follow = false;
  skip_failure([&] {
    follow = document.MachineType() == host::machine_lathe &&
             must(must(document.LatheSetup()).Turrets()).Item(_variant_t::of_i4(1))->Type() != turret_numbered_apart;
  });
  return follow;
}

}  // namespace

double holder_base_length(long interface_size) {
  for (const auto& base : holder_bases)
    if (base.interface_size == interface_size) return base.length;
  return 0;
}

void place_new_tool(module_state& state, kept_tools& tools, host::IDocument& document,
                    host::IToolParameters& parameters, const tool_file::row& row, const row_values& values) {
  namespace column = tool_file::column;
  std::optional<_variant_t> tool_number;
  skip_failure([&] {
    const _variant_t given(row[column::tool_number]);
    tool_number = counts_as_zero(given) ? _variant_t::of_i4(tools.smallest_free_number()) : given;
  });
  if (tool_number) write_parameter(parameters, L"ToolNumber", *tool_number);

  skip_failure(
      [&] { write_parameter(parameters, L"TurretID", configured_number(state, row[column::turret_id], L"TurretID")); });

  const std::wstring station = mQuillmark::ZeroIfEmpty(row[column::station_id]);
  if (!stations_follow_numbers(document))
    skip_failure([&] { write_parameter(parameters, L"StationID", configured_number(state, station, L"StationID")); });
  else if (station != L"0") write_parameter(parameters, L"StationID", _variant_t(station));
  else if (tool_number) write_parameter(parameters, L"StationID", *tool_number);

  if (tool_number)
    skip_failure([&] {
      if (tool_number->to_double() < 999) write_parameter(parameters, L"LengthCompRegister", *tool_number);
    });
  write_parameter(parameters, L"LatheToolOrientation", values.lathe_orientation);
  skip_failure([&] {
    write_parameter(parameters, L"Orientation",
                    _variant_t(global::ValueOrCfg(state, _variant_t(row[column::orientation]), L"Orientation", L"1")));
  });
}

void write_holder_base(module_state& state, host::IDocument& document, host::ITool& tool) {
  long machine_type = 0;
  skip_failure([&] { machine_type = document.MachineType(); });
  if (machine_type != host::machine_mill) return;
  double base = 0;
  skip_failure([&] {
    const com_ptr<host::IStation> station = mill_station(document, tool);
    if (global::config_value(state, L"IgnoreToolShiftForHolderBase", L"1") != L"0") return;
    if (must(station).ReferenceKind() != 2) return;
    base = holder_base_length(must(document.MillSetup()).InterfaceSize());
    if (document.UnitCode() == host::unit_inch) base /= 25.4;
    base -= station->Offset();
  });
  skip_failure([&] { tool.ToolShiftZ(base); });
}

}  // namespace addin
