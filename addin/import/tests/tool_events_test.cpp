// The add-in's answers to the host's tool events: a tool the user changed gets its shifts anew at
// once and its orientation recorded at the next command-state call; its user model follows it; a
// deleted tool's model comes off its station; the import's own changes are left alone. The last
// test runs the add-in object with its real handlers in the host.
#include "addin/import/tool_events.h"

#include <gtest/gtest.h>

#include "addin/commands/own_handlers.h"
#include "addin/connect/connect.h"
#include "addin/import/parameter_mapping.h"
#include "addin/import/tests/import_test_support.h"

namespace addin {
namespace {

namespace fs = std::filesystem;
using testing::_variant_t;

class ToolEvents : public ::testing::Test, protected testing::import_environment {
 protected:
  // A milling tool as the import left it: saved shifts 1, 2, 3 for orientation 1, shifts 7, 8, 9.
  com_ptr<host::ITool> imported_tool(const std::wstring& id) {
    const auto tool = host_.add_tool(155, id);
    write_parameter(*tool->Parameters(), L"Orientation", _variant_t::of_i4(1));
    write_custom_property(tool, L"ToolShiftXSave", host::property_double, 1.0);
    write_custom_property(tool, L"ToolShiftYSave", host::property_double, 2.0);
    write_custom_property(tool, L"ToolShiftZSave", host::property_double, 3.0);
    write_custom_property(tool, L"OldOrientation", host::property_long, _variant_t::of_i4(1));
    write_custom_property(tool, L"OldLatheToolOrientation", host::property_long, _variant_t::of_i4(0));
    tool->ToolShiftX(7);
    tool->ToolShiftY(8);
    tool->ToolShiftZ(9);
    return tool;
  }
  static void turn_to(const com_ptr<host::ITool>& tool, long orientation) {
    write_parameter(*tool->Parameters(), L"Orientation", _variant_t::of_i4(orientation));
  }
  long solids_on_turret(long turret) {
    return host_.document()->LatheSetup()->Turrets()->Item(_variant_t::of_i4(turret))->Solids()->Count();
  }
};

TEST_F(ToolEvents, AModifiedToolGetsItsShiftsAndLaterItsOrientationRecorded) {
  host_.new_document(host::unit_metric, host::machine_mill);
  const auto tool = imported_tool(L"End mill #17");
  turn_to(tool, 3);
  on_tool_modified(state_, tool);
  EXPECT_EQ(tool->ToolShiftX(), 3) << "recomputed at once for orientation 3";
  EXPECT_EQ(tool->ToolShiftZ(), 1);
  EXPECT_TRUE(state_.ToolModified);
  EXPECT_EQ(state_.modified_tool, tool);

  apply_pending_tool_update(state_);
  EXPECT_EQ(property(tool, L"OldOrientation"), _variant_t::of_i4(3));
  EXPECT_EQ(property(tool, L"OldLatheToolOrientation"), _variant_t::of_i4(0));
  EXPECT_FALSE(state_.ToolModified);
  EXPECT_FALSE(state_.modified_tool);
  apply_pending_tool_update(state_);  // nothing waits any more
  EXPECT_FALSE(state_.ToolModified);
}

TEST_F(ToolEvents, TheImportsOwnChangesAreLeftAlone) {
  host_.new_document(host::unit_metric, host::machine_mill);
  const auto tool = imported_tool(L"End mill #17");
  turn_to(tool, 3);
  state_.ImportBusy = true;
  on_tool_modified(state_, tool);
  EXPECT_EQ(tool->ToolShiftX(), 7);
  EXPECT_FALSE(state_.ToolModified);
  EXPECT_FALSE(state_.modified_tool);
}

TEST_F(ToolEvents, TheUserModelFollowsTheTool) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  const auto tool = imported_tool(L"T#17");
  tool->TurretNumber(2);
  tool->StationNumber(4);
  put_model(L"17.stl");
  on_tool_modified(state_, tool);
  EXPECT_EQ(solids_on_turret(2), 1);
  fs::remove(models_folder_ / "17.stl");
  on_tool_modified(state_, tool);
  EXPECT_EQ(solids_on_turret(2), 0) << "without its file the model comes off the station";
}

TEST_F(ToolEvents, ADeletedToolsModelComesOffWhateverItsTurret) {
  host_.new_document(host::unit_metric, host::machine_lathe);
  put_model(L"B#C.stl");
  const auto tool = imported_tool(L"A#B#C");
  tool->TurretNumber(2);
  tool->StationNumber(4);
  on_tool_modified(state_, tool);
  ASSERT_EQ(solids_on_turret(2), 1);
  on_tool_deleted(state_, tool);
  EXPECT_EQ(solids_on_turret(2), 0);
  EXPECT_FALSE(state_.modified_tool) << "the waiting tool is dropped";
  EXPECT_TRUE(state_.ToolModified) << "the flag stays until the next command-state call";
  apply_pending_tool_update(state_);
  EXPECT_FALSE(state_.ToolModified);
}

TEST_F(ToolEvents, TheAddInObjectHandsTheHostsEventsOnWithoutFollowingItsOwnChanges) {
  const auto addin = platform::com::make_object<Connect>(folder_ / "libQMEsprit.so", make_addin_handlers());
  std::vector<_variant_t> custom;
  addin->OnConnection(com_ptr<platform::com::IDispatch>(host_.application()), host::ext_cm_Startup, nullptr, custom);
  host_.new_document(host::unit_metric, host::machine_mill);
  const auto tool = imported_tool(L"End mill #17");
  addin->state().ToolModified = false;

  turn_to(tool, 4);  // the user's change: the shifts the handler writes raise events of their own
  EXPECT_EQ(tool->ToolShiftX(), -3);
  EXPECT_TRUE(addin->state().ToolModified);
  host_.run_command(L"QMEsprit");  // any command: its state is asked first
  EXPECT_EQ(property(tool, L"OldOrientation"), _variant_t::of_i4(4));
  EXPECT_FALSE(addin->state().ToolModified);

  testing::picker_standin picker(export_folder_);
  platform::process::runner_override scope(picker);
  picker.will_write(testing::tool_file_bytes({testing::tool_row::drill()}));
  host_.run_command(L"Tool from Quillmark");
  EXPECT_EQ(host_.document()->Tools()->Count(), 2);
  EXPECT_FALSE(addin->state().ToolModified) << "the import's changes are its own";
  EXPECT_FALSE(addin->state().ImportBusy);
  EXPECT_TRUE(host_.event_failures().empty());
  addin->OnBeginShutdown(custom);
}

}  // namespace
}  // namespace addin
