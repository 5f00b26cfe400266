// A simulation run: the machine built from the document, the events in order, solids that turn.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/interfaces/class_ids.h"
#include "host/testing/host_fixture.h"
#include "host/tests/host_test_support.h"
#include "platform/com/activation.h"

namespace host {
namespace {

using platform::com::create_instance;
using testing::error_of;

// The recorder logs each event by name, and each OnSimulateTool with its ToolID, so the log shows
// the order of both events and tools.
struct recorder : ISimulationEvents {
  void OnBegin() override { log.push_back(L"OnBegin"); }
  void AfterBegin() override { log.push_back(L"AfterBegin"); }
  void OnSimulateTool(const com_ptr<ITool>& tool) override { log.push_back(L"OnSimulateTool " + tool->ToolID()); }
  void OnEnd() override { log.push_back(L"OnEnd"); }
  std::vector<std::wstring> log;
};

class SimulationTest : public ::testing::Test {
 protected:
  // The fixture adds two tools, a turning tool of style 137 and a drill of style 155. The drill's
  // ShankDiameter of 8.0 gives the shank radius of 4 checked below.
  SimulationTest() {
    document_ = host_.new_document(unit_metric, machine_lathe);
    host_.add_tool(137, L"Turning #2001", 1);
    host_.add_tool(155, L"Drill #1001", 2)->Parameters()->Item(L"ShankDiameter")->Value(_variant_t(8.0));
  }
  testing::host_fixture host_;
  com_ptr<IDocument> document_;
};

TEST_F(SimulationTest, EventsComeInOrderAndTheMachineShowsTheDocument) {
  recorder sink;
  const auto simulation = document_->Simulation();
  // Machine is null until a run has built it.
  EXPECT_FALSE(simulation->Machine()) << "no machine before the first run";
  // The sink is a local, so it is unadvised before the test leaves scope.
  const cookie c = simulation->Advise(&sink);
  host_.run_simulation();
  simulation->Unadvise(c);
  // The expected order is OnBegin, then AfterBegin, then one OnSimulateTool per tool in the order
  // the tools were added, then OnEnd.
  EXPECT_EQ(sink.log, (std::vector<std::wstring>{L"OnBegin", L"AfterBegin", L"OnSimulateTool Turning #2001",
                                                 L"OnSimulateTool Drill #1001", L"OnEnd"}));
  const auto tools = simulation->Machine()->Tools();
  ASSERT_EQ(tools->Count(), 2);
  // The machine's tools are found by ToolID; an unknown ToolID fails with DISP_E_BADINDEX.
  const auto drill = tools->Item(L"Drill #1001");
  EXPECT_EQ(error_of([&] { tools->Item(L"Drill #1002"); }), platform::DISP_E_BADINDEX);
  ASSERT_EQ(drill->Parts()->Count(), 1);
  EXPECT_EQ(drill->Parts()->Item(1)->Name(), L"SHANK");
  EXPECT_EQ(drill->Parts()->Item(1)->Color(), simulation->ShankColor());
  // The second element of the shank's profile is a line starting at X 4, which is 8.0 / 2.
  const auto outline = drill->Parts()->Item(1)->Profile()->Item(2).query<ISimLine>();
  EXPECT_EQ(outline->StartPoint()->X(), 4) << "the shank's radius is half its diameter";
  ASSERT_EQ(drill->Holders()->Count(), 1);
  EXPECT_EQ(drill->Holders()->Item(1)->Name(), L"HOLDER");
  // A simulated tool's step value defaults to 0.01.
  EXPECT_EQ(drill->StepValue(), 0.01);
  EXPECT_EQ(simulation->Machine()->Turrets()->Count(), 2);
  EXPECT_EQ(simulation->Machine()->Turrets()->Item(1)->Name(), L"Turret 1");
}

TEST_F(SimulationTest, ToolsTakeProfilesAndParts) {
  host_.run_simulation();
  const auto tool = document_->Simulation()->Machine()->Tools()->Item(1);
  const auto cutting = tool.query<ISimCuttingTool>();
  ASSERT_TRUE(cutting);
  // A cutting tool has no cutting profile until one is set; setting one makes the getter return
  // that same object.
  EXPECT_FALSE(cutting->CuttingProfile());
  const auto profile = create_instance<ISimProfile>(CLSID_SimProfile);
  cutting->CuttingProfile(profile);
  EXPECT_TRUE(platform::com::same_object(cutting->CuttingProfile(), profile));
  const auto part = create_instance<ISimToolPart>(CLSID_SimToolPart);
  EXPECT_EQ(part->StepValue(), 0.01);
  part->Name(L"SHANK");
  part->Profile(profile);
  part->Transparency(40);
  // Step values must be positive: both 0 and -1 are refused with E_INVALIDARG.
  EXPECT_EQ(error_of([&] { part->StepValue(0); }), platform::E_INVALIDARG);
  EXPECT_EQ(error_of([&] { tool->StepValue(-1); }), platform::E_INVALIDARG);
  // The built shank and holder are removed and the test's own part is added, which is why index 1
  // then holds transparency 40 and index 2 is out of range.
  tool->Parts()->Remove(1);
  tool->Holders()->Remove(1);
  tool->Parts()->Add(part);
  EXPECT_EQ(tool->Parts()->Item(1)->Transparency(), 40);
  EXPECT_EQ(error_of([&] { tool->Parts()->Remove(2); }), platform::DISP_E_BADINDEX);
}

TEST_F(SimulationTest, SolidsStandAtTheirStationAndTurnAboutAnAxis) {
  const auto turret = document_->LatheSetup()->Turrets()->Item(1);
  const auto station = turret->Stations()->Item(3);
  // Stations sit 30 degrees apart, so station 3 is at 60 degrees, which is pi / 3.
  EXPECT_NEAR(station->A(), std::numbers::pi / 3, 1e-15) << "a new lathe's stations sit every 30 degrees";
  // With A set to 0, the station lies at 200 + 10 = 210 on X.
  station->D1(10);  // along the angle A = 0 in the turret's plane, from the turret at X 200
  station->A(0);
  const auto solid = turret->Solids()->Add();
  solid->Name(L"2001.stl");
  solid->Station(station);
  // A solid may only stand at a station of its own turret.
  EXPECT_EQ(error_of([&] { solid->Station(document_->LatheSetup()->Turrets()->Item(2)->Stations()->Item(3)); }),
            platform::E_INVALIDARG)
      << "a station of another turret";
  host_.run_simulation();
  const auto simulated = document_->Simulation()->Machine()->Solids()->Item(1);
  EXPECT_EQ(simulated->Name(), L"2001.stl");
  // The placement is a 3×4 matrix stored row by row, with the rotation in columns 0–2 and the
  // translation at indices 3, 7 and 11. Here it is the identity rotation plus X 210.
  EXPECT_EQ(simulated->Placement(), (std::vector<double>{1, 0, 0, 210, 0, 1, 0, 0, 0, 0, 1, 0}));
  // A half turn about the Z axis through the station point leaves it there and turns X and Y round.
  const auto at = create_instance<ISimPoint>(CLSID_SimPoint);
  at->SetXYZ(210, 0, 0);
  const auto z = create_instance<ISimVector>(CLSID_SimVector);
  z->SetXYZ(0, 0, 1);
  // The axis passes through the solid's own point, so the translation stays 210 while the X and Y
  // rows flip sign.
  simulated->Rotate(at, z, std::numbers::pi);
  const auto placed = simulated->Placement();
  const double expected[] = {-1, 0, 0, 210, 0, -1, 0, 0, 0, 0, 1, 0};
  for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(placed[i], expected[i], 1e-12) << i;
  // A quarter turn about the Y axis through the origin carries the station point to (0, 0, -210).
  const auto origin = create_instance<ISimPoint>(CLSID_SimPoint);
  const auto y = create_instance<ISimVector>(CLSID_SimVector);
  // The axis (0, 2, 0) is not of unit length, yet the result is that of a turn about Y: (210, 0,
  // 0) goes to (0, 0, -210).
  y->SetXYZ(0, 2, 0);
  simulated->Rotate(origin, y, std::numbers::pi / 2);
  EXPECT_NEAR(simulated->Placement()[3], 0, 1e-12);
  EXPECT_NEAR(simulated->Placement()[11], -210, 1e-12);
  // A zero axis has no direction, so Rotate refuses it with E_INVALIDARG.
  z->SetXYZ(0, 0, 0);
  EXPECT_EQ(error_of([&] { simulated->Rotate(at, z, 1); }), platform::E_INVALIDARG);
}

// The sink throws in AfterBegin. The run still reaches OnEnd, and the host records the failure as
// the event name, then ": ", then the error's description.
TEST_F(SimulationTest, AFailingSinkIsReportedAndTheRunGoesOn) {
  struct failing : recorder {
    void AfterBegin() override { throw _com_error(platform::E_FAIL, std::nullopt, L"turning failed"); }
  } sink;
  const cookie c = document_->Simulation()->Advise(&sink);
  host_.run_simulation();
  document_->Simulation()->Unadvise(c);
  EXPECT_EQ(sink.log.back(), L"OnEnd");
  EXPECT_EQ(host_.event_failures(), (std::vector<std::wstring>{L"AfterBegin: turning failed"}));
}

}  // namespace
}  // namespace host
