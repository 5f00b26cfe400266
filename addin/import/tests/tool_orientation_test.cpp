// A tool's shifts for its orientation: which stations clear or recompute them, and the tables by
// which they are recomputed from the shifts the tool file gave.
#include "addin/import/tool_orientation.h"

#include <gtest/gtest.h>

#include "addin/import/parameter_mapping.h"
#include "addin/import/tests/import_test_support.h"

namespace addin {
namespace {

using testing::_variant_t;

// Defaulted equality lets EXPECT_EQ compare the three shifts at once. PrintTo makes a failure
// print them as a triple.
struct shifts {
  double x, y, z;
  bool operator==(const shifts&) const = default;
};
void PrintTo(const shifts& s, std::ostream* out) { *out << "(" << s.x << ", " << s.y << ", " << s.z << ")"; }

// The tool file gave the shifts X 1, Y 2, Z 3; the tool's shifts stand at 7, 8, 9 until recomputed.
class ToolOrientation : public ::testing::Test, protected testing::import_environment {
 protected:
  // The tool sits on turret 1, station 1, with saved shifts 1, 2, 3 and current shifts 7, 8, 9.
  // Any 7, 8 or 9 in a result therefore marks an axis the update did not write. The tools_ counter
  // gives each tool its own ToolID.
  com_ptr<host::ITool> tool(long style, long type, const std::wstring& custom_setting6, long lathe_orientation,
                            long orientation) {
    const auto made = host_.add_tool(style, L"Tool #" + std::to_wstring(++tools_));
    const auto parameters = made->Parameters();
    write_parameter(*parameters, L"ToolStyle", _variant_t::of_i4(type));
    write_parameter(*parameters, L"CustomSetting6", _variant_t(custom_setting6));
    write_parameter(*parameters, L"LatheToolOrientation", _variant_t::of_i4(lathe_orientation));
    write_parameter(*parameters, L"Orientation", _variant_t::of_i4(orientation));
    made->TurretNumber(1);
    made->StationNumber(1);
    write_custom_property(made, L"ToolShiftXSave", host::property_double, 1.0);
    write_custom_property(made, L"ToolShiftYSave", host::property_double, 2.0);
    write_custom_property(made, L"ToolShiftZSave", host::property_double, 3.0);
    made->ToolShiftX(7);
    made->ToolShiftY(8);
    made->ToolShiftZ(9);
    return made;
  }
  // Turning tools use style 137 and type 16, and their milling orientation is fixed at 1. Milling
  // tools use style 155 and type 2, with no CustomSetting6 and lathe orientation 0.
  com_ptr<host::ITool> turning_tool(const std::wstring& custom_setting6, long lathe_orientation) {
    return tool(137, 16, custom_setting6, lathe_orientation, 1);
  }
  com_ptr<host::ITool> milling_tool(long orientation) { return tool(155, 2, L"", 0, orientation); }
  // Runs the update on the tool, then reads back the three shifts it left.
  shifts updated(const com_ptr<host::ITool>& t) {
    mQuillmark::UpdateToolOrientation(state_, t);
    return {t->ToolShiftX(), t->ToolShiftY(), t->ToolShiftZ()};
  }
  // Returns a station of turret 1, where every tool made by this fixture sits.
  com_ptr<host::IStation> lathe_station(long number) {
    return host_.document()
        ->LatheSetup()
        ->Turrets()
        ->Item(_variant_t::of_i4(1))
        ->Stations()
        ->Item(_variant_t::of_i4(number));
  }
  int tools_ = 0;
};

// CustomSetting6 gives the orientation the saved shifts belong to, and the step from it to
// LatheToolOrientation picks a cell of the table. Where there is no cell or no row, only Y still
// takes its saved 2, and X and Z stay at 7 and 9. Text that is not a number leaves all three
// shifts untouched.
TEST_F(ToolOrientation, TurningToolsTakeTheirShiftsByTheStepFromTheSavedOrientation) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  const struct {
    const wchar_t* custom_setting6;
    long lathe_orientation;
    shifts expected;
    // clang-format off
  } cases[] = {
      {L"11", 11, {3, 2, -1}},   // s 0
      {L"17", 17, {1, 2, -3}},   // s 0 + 4 for 17
      {L"16", 12, {3, 2, -1}},   // s -4 + 8
      {L"16", 14, {-3, 2, 1}},   // s -2
      {L"12", 18, {-1, 2, 3}},   // s 6 in the last column
      {L"12", 19, {7, 2, 9}},    // s 7: no cell there, only Y
      {L"11", 24, {7, 2, 9}},    // s 13: no row
      {L"TiAlN", 11, {7, 8, 9}}, // not a number: the recomputation ends at once
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(updated(turning_tool(c.custom_setting6, c.lathe_orientation)), c.expected)
        << platform::text::wide_to_utf8(c.custom_setting6) << " " << c.lathe_orientation;
}

// Each orientation rearranges and signs the saved 1, 2, 3. For example, orientation 3 gives X =
// saved Z 3, Y = -2 and Z = saved X 1. Orientation 5 has no entry, so the shifts stay 7, 8, 9.
TEST_F(ToolOrientation, MillingToolsTakeTheirShiftsByOrientation) {
  host_.new_document(host::unit_metric, host::machine_mill);
  const std::pair<long, shifts> cases[] = {
      {1, {-1, 2, -3}}, {2, {1, 2, 3}}, {3, {3, -2, 1}}, {4, {-3, 2, 1}},
      {6, {2, -3, 1}},  {7, {2, 3, 1}}, {5, {7, 8, 9}},
  };
  for (const auto& [orientation, expected] : cases)
    EXPECT_EQ(updated(milling_tool(orientation)), expected) << orientation;
}

// When the recorded OldLatheToolOrientation or OldOrientation equals the current value, nothing is
// recomputed for either kind of tool.
TEST_F(ToolOrientation, AnUnchangedOrientationLeavesTheShifts) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  const auto turning = turning_tool(L"11", 11);
  write_custom_property(turning, L"OldLatheToolOrientation", host::property_long, _variant_t::of_i4(11));
  EXPECT_EQ(updated(turning), (shifts{7, 8, 9}));
  const auto milling = milling_tool(3);
  write_custom_property(milling, L"OldOrientation", host::property_long, _variant_t::of_i4(3));
  EXPECT_EQ(updated(milling), (shifts{7, 8, 9}));
}

// On a lathe, reference kind 2 zeroes the shifts and kind 1 leaves them alone. With
// LathToolAlwaysToTip set to 1, kind 2 no longer clears them: the station is switched to kind 0,
// and the shifts are recomputed from the table.
TEST_F(ToolOrientation, TheStationDecidesOnALathe) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  lathe_station(1)->ReferenceKind(2);
  EXPECT_EQ(updated(turning_tool(L"11", 11)), (shifts{0, 0, 0})) << "holder base: cleared";
  lathe_station(1)->ReferenceKind(1);
  EXPECT_EQ(updated(turning_tool(L"11", 11)), (shifts{7, 8, 9})) << "another kind: left alone";

  // A turret or station out of range counts as 1.
  lathe_station(1)->ReferenceKind(2);
  // Turret 0 and station 40 are both out of range, so this tool is judged by turret 1, station 1,
  // whose kind 2 clears its shifts.
  auto far = turning_tool(L"11", 11);
  far->TurretNumber(0);
  far->StationNumber(40);
  EXPECT_EQ(updated(far), (shifts{0, 0, 0}));

  configure(L"LathToolAlwaysToTip", L"1");
  EXPECT_EQ(updated(turning_tool(L"11", 11)), (shifts{3, 2, -1}));
  EXPECT_EQ(lathe_station(1)->ReferenceKind(), 0) << "the station now measures to the tip";
}

// On a milling machine, kind 2 has the opposite effect to a lathe: it leaves the shifts as they
// are, while kind 0 recomputes them for orientation 1.
TEST_F(ToolOrientation, TheStationDecidesOnAMillingMachine) {
  host_.new_document(host::unit_metric, host::machine_mill);
  const auto stations = host_.document()->MillSetup()->Stations();
  stations->Item(_variant_t::of_i4(1))->ReferenceKind(2);
  EXPECT_EQ(updated(milling_tool(1)), (shifts{7, 8, 9}));
  stations->Item(_variant_t::of_i4(1))->ReferenceKind(0);
  EXPECT_EQ(updated(milling_tool(1)), (shifts{-1, 2, -3}));
}

}  // namespace
}  // namespace addin
