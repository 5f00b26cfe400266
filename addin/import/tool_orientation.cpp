/*
 * Sets a tool's X, Y and Z shifts from the shifts saved in its ToolShiftXSave, ToolShiftYSave and
 * ToolShiftZSave custom properties, using one table for milling tools and another for turning
 * tools. UpdateToolOrientation acts only when the current orientation parameter differs from the
 * value in OldOrientation or OldLatheToolOrientation. It then finds the tool's station in the
 * active document and, depending on the station's reference kind, clears the shifts or applies
 * them through ApplyToolShifts. Each step is error-tolerant: a failing step is skipped, and a
 * failing test counts as passed.
 */
#include "addin/import/tool_orientation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "addin/import/setup_stations.h"
#include "addin/import/tool_parameters.h"
#include "addin/services/run_time_errors.h"
#include "addin/services/settings.h"
#include "addin/services/tool_services.h"
#include "host/interfaces/document.h"

namespace addin::mQuillmark {
namespace {

using platform::_variant_t;

// --- Shift tables --------------------------------------------------------------------------------

// One of the saved shifts, signed.
enum class saved { none, x, minus_x, y, minus_y, z, minus_z };

struct saved_shifts {
  double x, y, z;
  // Turns a signed table entry into a value: minus_y gives -y, and none gives 0.
  double operator()(saved which) const {
    switch (which) {
      case saved::x: return x;
      case saved::minus_x: return -x;
      case saved::y: return y;
      case saved::minus_y: return -y;
      case saved::z: return z;
      case saved::minus_z: return -z;
      case saved::none: break;
    }
    return 0;
  }
};

// The saved shifts as the tables write them: Xs, -Xs, Ys ...
constexpr saved Xs = saved::x, minus_xs = saved::minus_x, Ys = saved::y, minus_ys = saved::minus_y, Zs = saved::z,
                minus_zs = saved::minus_z;

// Milling tools: the three shifts by orientation.
struct milling_row {
  long orientation;
  saved x, y, z;
};
// An orientation missing from the table, such as 5, leaves all three shifts as they were. Example:
// orientation 3 with saved shifts (1, 2, 3) gives X = 3, Y = -2, Z = 1.
constexpr milling_row milling_shifts[] = {
    {1, minus_xs, Ys, minus_zs}, {2, Xs, Ys, Zs},       {3, Zs, minus_ys, Xs},
    {4, minus_zs, Ys, Xs},       {6, Ys, minus_zs, Xs}, {7, Ys, Zs, Xs},
};

// Turning tools: ToolShiftX and ToolShiftZ by the step s (rows -2 to 7) and the orientation the
// saved shifts belong to ("CustomSetting6"): columns 11 | 13, 14 or 17 | 16 | 12 or any other.
struct x_and_z {
  saved x = saved::none, z = saved::none;
};
using turning_row = std::array<x_and_z, 4>;
constexpr long first_step = -2;
// The row index is the step plus 2. An empty cell leaves X and Z unchanged.
constexpr turning_row turning_shifts[] = {
    /* -2 */ {{{}, {Zs, minus_xs}, {minus_zs, Xs}, {}}},
    /* -1 */ {{{}, {Zs, Xs}, {Xs, Zs}, {Zs, Xs}}},
    /*  0 */ {{{Zs, minus_xs}, {minus_zs, Xs}, {Xs, minus_zs}, {Zs, minus_xs}}},
    /*  1 */ {{{Zs, Xs}, {minus_zs, Xs}, {minus_xs, Zs}, {minus_zs, Xs}}},
    /*  2 */ {{{minus_zs, Xs}, {minus_xs, Zs}, {minus_xs, Zs}, {minus_zs, Xs}}},
    /*  3 */ {{{minus_zs, Xs}, {minus_xs, Zs}, {Zs, Xs}, {Xs, Zs}}},
    /*  4 */ {{{minus_xs, Zs}, {Xs, minus_zs}, {Zs, minus_xs}, {Xs, minus_zs}}},
    /*  5 */ {{{minus_xs, Zs}, {Xs, Zs}, {minus_zs, Xs}, {minus_xs, Zs}}},
    /*  6 */ {{{Xs, minus_zs}, {}, {}, {minus_xs, Zs}}},
    /*  7 */ {{{Xs, Zs}, {}, {}, {}}},
};

// Comparisons are exact, so a CustomSetting6 of 11.5 falls to the last column.
std::size_t turning_column(double custom_setting6) {
  if (custom_setting6 == 11) return 0;
  if (custom_setting6 == 13 || custom_setting6 == 14 || custom_setting6 == 17) return 1;
  if (custom_setting6 == 16) return 2;
  return 3;
}

double saved_value(const com_ptr<host::ITool>& tool, const wchar_t* name) {
  return must(global::EnsureCustomProperty(tool, name, host::property_double)).Value().to_double();
}

void apply_turning_shifts(host::ITool& tool, const saved_shifts& shifts) {
  const double custom_setting6 = parameter_number(tool, L"CustomSetting6");
  // Example: LatheToolOrientation 3 with CustomSetting6 11 gives step -8. The wrap below raises it
  // to 0, which is row 2, column 0, so X = Zs and Z = -Xs.
  double step = parameter_number(tool, L"LatheToolOrientation") - custom_setting6;
  // CustomSetting6 17 shares its column with 13 and 14 but is shifted four steps against them.
  if (custom_setting6 == 17) step += 4;
  // The step wraps by 8 only once, so a step below -10 stays below -2 and matches no row.
  if (step < first_step) step += 8;
  const double row = step - first_step;
  // A step above 7, one still below -2, or a fraction leaves X and Z as they were.
  if (row >= 0 && row < std::size(turning_shifts) && row == std::floor(row)) {
    const x_and_z cell = turning_shifts[static_cast<std::size_t>(row)][turning_column(custom_setting6)];
    if (cell.x != saved::none) {
      tool.ToolShiftX(shifts(cell.x));
      tool.ToolShiftZ(shifts(cell.z));
    }
  }
  // Y is always set to the saved Y, even when X and Z are left alone.
  tool.ToolShiftY(shifts.y);
}

void apply_milling_shifts(host::ITool& tool, const saved_shifts& shifts) {
  const double orientation = parameter_number(tool, L"Orientation");
  const auto row = std::find_if(std::begin(milling_shifts), std::end(milling_shifts),
                                [&](const milling_row& r) { return r.orientation == orientation; });
  if (row == std::end(milling_shifts)) return;
  tool.ToolShiftX(shifts(row->x));
  tool.ToolShiftY(shifts(row->y));
  tool.ToolShiftZ(shifts(row->z));
}

// --- Orientation update --------------------------------------------------------------------------

// A test of the error-tolerant sequence: one that fails counts as passed.
bool passes(const std::function<bool()>& test) noexcept {
  try {
    // passes catches every exception type, not only COM errors.
    return test();
  } catch (...) {
    return true;
  }
}

bool orientation_changed(const com_ptr<host::ITool>& tool) {
  // If the tool type cannot be read, the tool counts as turning.
  const bool turning = passes([&] { return is_turning_type(must(tool).ToolType()); });
  const wchar_t* old_name = turning ? L"OldLatheToolOrientation" : L"OldOrientation";
  const wchar_t* current_name = turning ? L"LatheToolOrientation" : L"Orientation";
  return passes([&] {
    // A failure reading either value counts as changed, so the update runs.
    const _variant_t old = must(global::EnsureCustomProperty(tool, old_name, host::property_long)).Value();
    return old.to_double() != parameter_number(*tool, current_name);
  });
}

}  // namespace

bool is_turning_type(long tool_type) {
  constexpr long turning_types[] = {16, 17, 18, 19, 22, 23, 24};
  return std::find(std::begin(turning_types), std::end(turning_types), tool_type) != std::end(turning_types);
}

void ApplyToolShifts(const com_ptr<host::ITool>& tool) {
  host::ITool& t = must(tool);
  // All three saved values are read first; a failure here throws out before any shift is written.
  const saved_shifts shifts{saved_value(tool, L"ToolShiftXSave"), saved_value(tool, L"ToolShiftYSave"),
                            saved_value(tool, L"ToolShiftZSave")};
  if (is_turning_type(t.ToolType())) apply_turning_shifts(t, shifts);
  else apply_milling_shifts(t, shifts);
}

void UpdateToolOrientation(module_state& state, const com_ptr<host::ITool>& tool) {
  if (!orientation_changed(tool)) return;
  com_ptr<host::IDocument> document;
  long machine_type = 0;
  skip_failure([&] {
    document = must(state.Application).ActiveDocument();
    machine_type = must(document).MachineType();
  });
  com_ptr<host::IStation> station;
  if (machine_type == host::machine_lathe) {
    skip_failure([&] { station = lathe_station(*document, must(tool)); });
    skip_failure([&] {
      // With LathToolAlwaysToTip set to "1", the station is set to kind 0 first, so the test at
      // 816 applies the shifts.
      if (global::config_value(state, L"LathToolAlwaysToTip", L"0") == L"1") must(station).ReferenceKind(0);
    });
    // A station that cannot be read passes both tests, so the shifts are cleared and then applied.
    if (passes([&] { return must(station).ReferenceKind() == 2; })) {
      skip_failure([&] { must(tool).ToolShiftX(0); });
      skip_failure([&] { must(tool).ToolShiftY(0); });
      skip_failure([&] { must(tool).ToolShiftZ(0); });
    }
    if (passes([&] { return must(station).ReferenceKind() == 0; })) skip_failure([&] { ApplyToolShifts(tool); });
  } else if (machine_type == host::machine_mill) {
    skip_failure([&] { station = mill_station(*document, must(tool)); });
    // Mill stations have no clearing case; only kind 0, or a station that cannot be read, applies
    // the shifts.
    if (passes([&] { return must(station).ReferenceKind() == 0; })) skip_failure([&] { ApplyToolShifts(tool); });
  }
}

}  // namespace addin::mQuillmark
