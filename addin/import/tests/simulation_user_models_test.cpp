// The user models in a simulation that begins: each solid of a simulated tool's model turned about
// its station point from the orientation it was made in to the tool's.
#include "addin/import/simulation_user_models.h"

#include <gtest/gtest.h>

#include "addin/import/parameter_mapping.h"
#include "addin/import/tests/import_test_support.h"

namespace addin {
namespace {

using testing::_variant_t;
using placement = std::vector<double>;

// Where a solid at station 1 of turret 1 (300, 0, 0; its station axis along Y) ends up.
const placement unturned{1, 0, 0, 300, 0, 1, 0, 0, 0, 0, 1, 0};
const placement quarter_turn{0, 0, 1, 300, 0, 1, 0, 0, -1, 0, 0, 0};
const placement half_turn_about_z{-1, 0, 0, 300, 0, -1, 0, 0, 0, 0, 1, 0};
const placement quarter_then_about_z{0, 0, -1, 300, 0, -1, 0, 0, -1, 0, 0, 0};

class SimulationUserModels : public ::testing::Test, protected testing::import_environment {
 protected:
  SimulationUserModels() { host_.new_document(host::unit_metric, host::machine_lathe); }

  // A tool of the lathe's turret with the orientation its model was made in and its own, and a
  // solid on the turret named `solid_name` (by default the tool's model name).
  void tool_with_model(const std::wstring& id, const wchar_t* made_in, long orientation, long turret = 1,
                       const std::wstring& solid_name = L"") {
    const auto tool = host_.add_tool(137, id);
    write_parameter(*tool->Parameters(), L"CustomSetting6", _variant_t(made_in));
    write_parameter(*tool->Parameters(), L"LatheToolOrientation", _variant_t::of_i4(orientation));
    tool->TurretNumber(turret);
    tool->StationNumber(1);
    const auto on = host_.document()->LatheSetup()->Turrets()->Item(_variant_t::of_i4(1));
    const auto solid = on->Solids()->Add();
    solid->Name(solid_name.empty() ? id.substr(id.find(L'#') + 1) + L".stl" : solid_name);
    solid->Station(on->Stations()->Item(_variant_t::of_i4(1)));
  }
  // The simulation run, the handler called as the add-in object calls it after AfterBegin.
  void simulate() {
    host_.run_simulation();
    add_user_models_to_simulation(state_, host_.document()->Simulation());
  }
  placement placed(long solid) {
    return host_.document()->Simulation()->Machine()->Solids()->Item(_variant_t::of_i4(solid))->Placement();
  }
  static void expect_placement(const placement& actual, const placement& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << ", " << i;
  }
};

TEST_F(SimulationUserModels, EachSolidIsTurnedByTheOrientationTable) {
  const struct {
    const wchar_t* made_in;
    long orientation;
    const placement& expected;
    const char* what;
  } cases[] = {
      {L"13", 13, unturned, "13 for 13: no turn"},
      {L"14", 11, quarter_turn, "-3 becomes 5 for 14: a quarter turn"},
      {L"15", 16, half_turn_about_z, "1 for any other: about Z"},
      {L"11", 12, quarter_then_about_z, "1 for 11: a quarter turn, then about Z"},
  };
  for (const auto& c : cases) {
    host_.new_document(host::unit_metric, host::machine_lathe);
    tool_with_model(L"Tool #17", c.made_in, c.orientation);
    simulate();
    expect_placement(placed(1), c.expected, c.what);
  }
}

TEST_F(SimulationUserModels, OnlySolidsNamedExactlyAfterTheModelTurn) {
  tool_with_model(L"Tool #17", L"15", 16);
  tool_with_model(L"Plain", L"15", 16, 1, L"Plain.stl");  // no "#": the whole ToolID names the model
  tool_with_model(L"Other #18", L"15", 16, 1, L"17.STL");
  tool_with_model(L"Twin #19", L"15", 16, 1, L"17.stl");  // a second solid of the first tool's model
  simulate();
  expect_placement(placed(1), half_turn_about_z, "17.stl");
  expect_placement(placed(2), half_turn_about_z, "Plain.stl");
  expect_placement(placed(3), unturned, "17.STL");
  expect_placement(placed(4), half_turn_about_z, "the second 17.stl");
}

TEST_F(SimulationUserModels, OlderHostsTurnNothing) {
  tool_with_model(L"Tool #17", L"15", 16);
  host_.set_version(15);
  simulate();
  expect_placement(placed(1), unturned, "version 15");
}

TEST_F(SimulationUserModels, ASolidThatCannotBeTurnedLeavesTheOthersTurned) {
  tool_with_model(L"Lost #16", L"15", 16, 7);  // a turret the lathe does not have
  tool_with_model(L"Tool #17", L"15", 16);
  host_.run_simulation();
  try {
    add_user_models_to_simulation(state_, host_.document()->Simulation());
    ADD_FAILURE() << "the solid that was not turned went unreported";
  } catch (const platform::_com_error& e) {
    const std::wstring text = e.Description().value_or(L"");
    EXPECT_NE(text.find(L"The user model 16.stl of the tool \"Lost #16\" was not turned"), std::wstring::npos)
        << platform::text::wide_to_utf8(text);
    EXPECT_EQ(text.find(L"17.stl"), std::wstring::npos);
  }
  expect_placement(placed(1), unturned, "16.stl");
  expect_placement(placed(2), half_turn_about_z, "17.stl");
}

}  // namespace
}  // namespace addin
