// Simulated tools with their loaded shapes: the first CUT component as the cutting profile, the
// SHANK and NOCUT components as new parts, the step values a profile needs, and the shanks'
// colour while the simulation runs.
#include <functional>

#include "shapeload/loader/loader_functions.h"
#include "shapeload/loader/tests/loader_test_support.h"

namespace shapeload::testing {
namespace {

using platform::com::same_object;

// Changes the simulated tools before (OnBegin, advised before the loader) or after (AfterBegin)
// the loader has given them their shapes.
struct SimulationHook : host::ISimulationEvents {
  std::function<void(host::ISimTool&)> onBegin, afterBegin;
  com_ptr<host::ISimulation> simulation;

  void ForEachTool(const std::function<void(host::ISimTool&)>& change) {
    const auto tools = simulation->Machine()->Tools();
    for (long i = 1; i <= tools->Count(); ++i) change(*tools->Item(_variant_t(static_cast<int>(i))));
  }
  void OnBegin() override {
    if (onBegin) ForEachTool(onBegin);
  }
  void AfterBegin() override {
    if (afterBegin) ForEachTool(afterBegin);
  }
};

class SimulationToolsTest : public LoaderTest {
 protected:
  SimulationToolsTest() {
    document_ = host_.new_document(host::unit_metric, host::machine_lathe);
    hook_.simulation = document_->Simulation();
    hookCookie_ = hook_.simulation->Advise(&hook_);
    loader_->EspritApplication(host_.application());
    loader_->TransferDirectory(TransferDirectory());
    loader_->FileFormat(shapeload::QMGeometry_GEO);
  }
  ~SimulationToolsTest() override { hook_.simulation->Unadvise(hookCookie_); }

  com_ptr<host::ITool> LoadTool(const std::wstring& toolId, const std::string& geoText) {
    const auto tool = host_.add_tool(155, toolId);
    WriteText(transfer_ / (platform::text::wide_to_utf8(ShapeBaseName(toolId)) + ".geo"), geoText);
    EXPECT_EQ(loader_->GetQuillmarkShape(tool, true), 0);
    return tool;
  }
  com_ptr<host::ISimTool> Simulated(const std::wstring& toolId) const {
    return document_->Simulation()->Machine()->Tools()->Item(_variant_t(toolId));
  }
  com_ptr<host::ISimProfile> ComponentProfile(const std::wstring& toolId, int position) const {
    return ContentOf(loader_->ToolGeometries()->Item(_variant_t(toolId))->Components()->Item(_variant_t(position)))
        ->profile();
  }
  static std::vector<std::wstring> PartNames(host::ISimParts& parts) {
    std::vector<std::wstring> names;
    for (long i = 1; i <= parts.Count(); ++i) names.push_back(parts.Item(i)->Name());
    return names;
  }

  com_ptr<QMEspGraphic> loader_ = NewLoader();
  com_ptr<host::IDocument> document_;
  SimulationHook hook_;
  host::cookie hookCookie_ = 0;
};

const std::string kCutShankNoCutShank =
    GeoLine(0, 1, -2, 1, 1) + GeoLine(-2, 1, -4, 1, 2) + GeoLine(-4, 1, -6, 1, 3) + GeoLine(-6, 1, -8, 1, 2);

TEST_F(SimulationToolsTest, ComponentsBecomeTheCuttingProfileAndNewParts) {
  LoadTool(L"T #1", kCutShankNoCutShank);
  const auto simulation = document_->Simulation();
  simulation->ShankTransparent(false);
  simulation->HolderTransparent(true);
  hook_.onBegin = [](host::ISimTool& st) {
    st.Parts()->Item(1)->Transparency(30);
    st.Parts()->Item(1)->StepValue(0.02);
  };
  host_.run_simulation();

  const auto st = Simulated(L"T #1");
  EXPECT_TRUE(same_object(st.query<host::ISimCuttingTool>()->CuttingProfile(), ComponentProfile(L"T #1", 1)));
  const auto parts = st->Parts();
  EXPECT_EQ(PartNames(*parts), (std::vector<std::wstring>{L"SHANK", L"HOLDER", L"SHANK"}));
  EXPECT_EQ(st->Holders()->Count(), 0) << "the holders went with the old parts";
  for (long i = 1; i <= 3; ++i) {
    const auto part = parts->Item(i);
    EXPECT_TRUE(same_object(part->Profile(), ComponentProfile(L"T #1", static_cast<int>(i) + 1)));
    EXPECT_TRUE(part->Visible());
    EXPECT_EQ(part->StepValue(), 0.02) << "the old first part's step value";
  }
  EXPECT_EQ(parts->Item(1)->Color(), simulation->ShankColor());
  EXPECT_EQ(parts->Item(1)->Transparency(), 0) << "shanks are not transparent";
  EXPECT_EQ(parts->Item(2)->Color(), simulation->HolderColor());
  EXPECT_EQ(parts->Item(2)->Transparency(), 30) << "the old first part's transparency, holders being transparent";
  EXPECT_TRUE(host_.event_failures().empty());
}

TEST_F(SimulationToolsTest, OnlyTheFirstCutComponentCuts) {
  LoadTool(L"T #1", GeoLine(0, 1, -2, 1, 1) + GeoLine(-3, 1, -4, 1, 1));
  host_.run_simulation();
  const auto st = Simulated(L"T #1");
  EXPECT_TRUE(same_object(st.query<host::ISimCuttingTool>()->CuttingProfile(), ComponentProfile(L"T #1", 1)));
  EXPECT_EQ(PartNames(*st->Parts()), std::vector<std::wstring>{L"SHANK"}) << "the host's own part stays";
  EXPECT_EQ(PartNames(*st->Holders()), std::vector<std::wstring>{L"HOLDER"});
}

TEST_F(SimulationToolsTest, ToolsWithoutShapeKeepTheirLookAndStoredShapesAreRebuilt) {
  host_.add_tool(155, L"Plain #9");
  const auto stored = LoadTool(L"T #1", kCutShankNoCutShank);
  loader_->ToolGeometries()->RemoveAll();
  host_.run_simulation();
  EXPECT_EQ(PartNames(*Simulated(L"Plain #9")->Parts()), std::vector<std::wstring>{L"SHANK"});
  EXPECT_FALSE(Simulated(L"Plain #9").query<host::ISimCuttingTool>()->CuttingProfile());
  EXPECT_EQ(PartNames(*Simulated(L"T #1")->Parts()), (std::vector<std::wstring>{L"SHANK", L"HOLDER", L"SHANK"}))
      << "rebuilt from the tool's group when the simulation began";
}

TEST_F(SimulationToolsTest, AProfileReachingFarGetsACoarserStep) {
  // The CUT contour reaches X = 50 in the host's coordinates.
  LoadTool(L"T #1", GeoLine(0, 50, -1, 50, 1) + GeoLine(-1, 50, -2, 50, 2));
  LoadTool(L"T #2", GeoLine(0, 50, -1, 50, 1));
  hook_.onBegin = [](host::ISimTool& st) {
    const double step = st.Name() == L"T #1" ? 0.004 : 0.01;
    st.StepValue(step);
    st.Parts()->Item(1)->StepValue(step);
  };
  host_.run_simulation();
  EXPECT_DOUBLE_EQ(Simulated(L"T #1")->StepValue(), 50.0 / 9999) << "50 / 0.004 is 12500 steps";
  EXPECT_DOUBLE_EQ(Simulated(L"T #1")->Parts()->Item(1)->StepValue(), 50.0 / 9999);
  EXPECT_EQ(Simulated(L"T #2")->StepValue(), 0.01) << "50 / 0.01 is 5000 steps";
}

TEST(CoarserStep, DividesOnlyByAStepAboveZero) {
  const struct {
    double maxX, step;
    std::optional<double> coarser;
  } cases[] = {
      {50, 0.004, 50.0 / 9999}, {50, 0.005, 50.0 / 9999}, {50, 0.01, std::nullopt}, {50, 0, 50.0 / 9999},
      {50, -1, 50.0 / 9999},    {0, 0, std::nullopt},      {-1, 0.001, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Functions::CoarserStep(c.maxX, c.step), c.coarser) << c.maxX << " " << c.step;
}

TEST_F(SimulationToolsTest, ShanksGetTheirColourAgainWhenTheirToolIsSimulated) {
  LoadTool(L"T #1", kCutShankNoCutShank);
  const auto simulation = document_->Simulation();
  simulation->ShankTransparent(true);
  loader_->ShankTransparency(55);
  hook_.afterBegin = [](host::ISimTool& st) {
    st.Parts()->Item(1)->Name(L"Shank");
    for (long i = 1; i <= st.Parts()->Count(); ++i) st.Parts()->Item(i)->Color(host::rgb(1, 1, 1));
  };
  host_.run_simulation();
  const auto parts = Simulated(L"T #1")->Parts();
  EXPECT_EQ(parts->Item(1)->Color(), simulation->ShankColor()) << "named Shank";
  EXPECT_EQ(parts->Item(1)->Transparency(), 55);
  EXPECT_EQ(parts->Item(2)->Color(), host::rgb(1, 1, 1)) << "HOLDER is left alone";
  EXPECT_EQ(parts->Item(3)->Color(), simulation->ShankColor());
}

TEST_F(SimulationToolsTest, AComponentWithoutProfileIsReportedAndPassedOver) {
  LoadTool(L"T #1", GeoLine(0, 1, -2, 1, 1));
  loader_->ToolGeometries()->Item(_variant_t(L"T #1"))->Components()->AddComponent(2, nullptr);
  host_.run_simulation();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"QuillmarkComponent.profile Is Nothing in m_ModifySimuTools\r\n"
                                              "SimTool: T #1"});
  EXPECT_EQ(sink_.requests().front().caption, L"QMEspritGetShape");
  EXPECT_TRUE(Simulated(L"T #1").query<host::ISimCuttingTool>()->CuttingProfile());
}

}  // namespace
}  // namespace shapeload::testing
