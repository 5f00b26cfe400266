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
struct simulation_hook : host::ISimulationEvents {
  // Either callback may be left empty; the matching event then does nothing.
  std::function<void(host::ISimTool&)> on_begin, after_begin;
  com_ptr<host::ISimulation> simulation;

  void for_each_tool(const std::function<void(host::ISimTool&)>& change) {
    const auto tools = simulation->Machine()->Tools();
    // Tools are visited by 1-based position, and each callback gets the simulated tool by
    // reference.
    for (long i = 1; i <= tools->Count(); ++i) change(*tools->Item(_variant_t(static_cast<int>(i))));
  }
  void OnBegin() override {
    if (on_begin) for_each_tool(on_begin);
  }
  void AfterBegin() override {
    if (after_begin) for_each_tool(after_begin);
  }
};

// The document is a metric lathe. The hook is advised before the loader is given the application,
// and that order makes OnBegin run before the loader changes the tools.
class SimulationToolsTest : public LoaderTest {
 protected:
  SimulationToolsTest() {
    document_ = host_.new_document(host::unit_metric, host::machine_lathe);
    hook_.simulation = document_->Simulation();
    hook_cookie_ = hook_.simulation->Advise(&hook_);
    loader_->EspritApplication(host_.application());
    loader_->TransferDirectory(TransferDirectory());
    loader_->FileFormat(shapeload::QMGeometry_GEO);
  }
  // hook_ is a member of the fixture, so it stays alive until it is unadvised here.
  ~SimulationToolsTest() override { hook_.simulation->Unadvise(hook_cookie_); }

  // The .geo file is named from shape_base_name(tool_id) in the transfer directory, and
  // GetQuillmarkShape must return 0 for it. The file format was set to GEO in the constructor.
  com_ptr<host::ITool> load_tool(const std::wstring& tool_id, const std::string& geo_text) {
    const auto tool = host_.add_tool(155, tool_id);
    write_text(transfer_ / (platform::text::wide_to_utf8(shape_base_name(tool_id)) + ".geo"), geo_text);
    EXPECT_EQ(loader_->GetQuillmarkShape(tool, true), 0);
    return tool;
  }
  com_ptr<host::ISimTool> simulated(const std::wstring& tool_id) const {
    return document_->Simulation()->Machine()->Tools()->Item(_variant_t(tool_id));
  }
  // position is 1-based in the order the components were loaded.
  com_ptr<host::ISimProfile> component_profile(const std::wstring& tool_id, int position) const {
    return content_of(loader_->ToolGeometries()->Item(_variant_t(tool_id))->Components()->Item(_variant_t(position)))
        ->profile();
  }
  static std::vector<std::wstring> part_names(host::ISimParts& parts) {
    std::vector<std::wstring> names;
    for (long i = 1; i <= parts.Count(); ++i) names.push_back(parts.Item(i)->Name());
    return names;
  }

  // Initialised before the constructor body runs, which passes the application, the directory and
  // the file format to this loader.
  com_ptr<QMEspGraphic> loader_ = new_loader();
  com_ptr<host::IDocument> document_;
  simulation_hook hook_;
  host::cookie hook_cookie_ = 0;
};

// Four lines with the codes 1, 2, 3 and 2 give the components CUT, SHANK, NOCUT and SHANK, in that
// order.
const std::string cut_shank_no_cut_shank =
    geo_line(0, 1, -2, 1, 1) + geo_line(-2, 1, -4, 1, 2) + geo_line(-4, 1, -6, 1, 3) + geo_line(-6, 1, -8, 1, 2);

// Component 1 cuts, and components 2 to 4 become the parts SHANK, HOLDER and SHANK, the NOCUT
// component being named HOLDER. Before the loader runs, OnBegin gives the host's first part a
// transparency of 30 and a step of 0.02; every new part copies that step. Only the HOLDER keeps
// the 30, because shanks are set not transparent and holders transparent.
TEST_F(SimulationToolsTest, ComponentsBecomeTheCuttingProfileAndNewParts) {
  load_tool(L"T #1", cut_shank_no_cut_shank);
  const auto simulation = document_->Simulation();
  simulation->ShankTransparent(false);
  simulation->HolderTransparent(true);
  hook_.on_begin = [](host::ISimTool& st) {
    st.Parts()->Item(1)->Transparency(30);
    st.Parts()->Item(1)->StepValue(0.02);
  };
  host_.run_simulation();

  const auto st = simulated(L"T #1");
  EXPECT_TRUE(same_object(st.query<host::ISimCuttingTool>()->CuttingProfile(), component_profile(L"T #1", 1)));
  const auto parts = st->Parts();
  EXPECT_EQ(part_names(*parts), (std::vector<std::wstring>{L"SHANK", L"HOLDER", L"SHANK"}));
  EXPECT_EQ(st->Holders()->Count(), 0) << "the holders went with the old parts";
  for (long i = 1; i <= 3; ++i) {
    const auto part = parts->Item(i);
    EXPECT_TRUE(same_object(part->Profile(), component_profile(L"T #1", static_cast<int>(i) + 1)));
    EXPECT_TRUE(part->Visible());
    EXPECT_EQ(part->StepValue(), 0.02) << "the old first part's step value";
  }
  EXPECT_EQ(parts->Item(1)->Color(), simulation->ShankColor());
  EXPECT_EQ(parts->Item(1)->Transparency(), 0) << "shanks are not transparent";
  EXPECT_EQ(parts->Item(2)->Color(), simulation->HolderColor());
  EXPECT_EQ(parts->Item(2)->Transparency(), 30) << "the old first part's transparency, holders being transparent";
  EXPECT_TRUE(host_.event_failures().empty());
}

// The second CUT component neither cuts nor becomes a part, so the host's own SHANK and HOLDER
// stay in place.
TEST_F(SimulationToolsTest, OnlyTheFirstCutComponentCuts) {
  load_tool(L"T #1", geo_line(0, 1, -2, 1, 1) + geo_line(-3, 1, -4, 1, 1));
  host_.run_simulation();
  const auto st = simulated(L"T #1");
  EXPECT_TRUE(same_object(st.query<host::ISimCuttingTool>()->CuttingProfile(), component_profile(L"T #1", 1)));
  EXPECT_EQ(part_names(*st->Parts()), std::vector<std::wstring>{L"SHANK"}) << "the host's own part stays";
  EXPECT_EQ(part_names(*st->Holders()), std::vector<std::wstring>{L"HOLDER"});
}

// Clearing the loader's geometries does not stop T #1 from getting its parts, and the tool without
// a shape keeps its part and gets no cutting profile.
TEST_F(SimulationToolsTest, ToolsWithoutShapeKeepTheirLookAndStoredShapesAreRebuilt) {
  host_.add_tool(155, L"Plain #9");
  const auto stored = load_tool(L"T #1", cut_shank_no_cut_shank);
  loader_->ToolGeometries()->RemoveAll();
  host_.run_simulation();
  EXPECT_EQ(part_names(*simulated(L"Plain #9")->Parts()), std::vector<std::wstring>{L"SHANK"});
  EXPECT_FALSE(simulated(L"Plain #9").query<host::ISimCuttingTool>()->CuttingProfile());
  EXPECT_EQ(part_names(*simulated(L"T #1")->Parts()), (std::vector<std::wstring>{L"SHANK", L"HOLDER", L"SHANK"}))
      << "rebuilt from the tool's group when the simulation began";
}

// For T #1 the step 0.004 over X = 50 is replaced by 50 / 9999, about 0.0050005, on both the tool
// and its first part. For T #2 the step 0.01 is kept.
TEST_F(SimulationToolsTest, AProfileReachingFarGetsACoarserStep) {
  // The CUT contour reaches X = 50 in the host's coordinates.
  load_tool(L"T #1", geo_line(0, 50, -1, 50, 1) + geo_line(-1, 50, -2, 50, 2));
  load_tool(L"T #2", geo_line(0, 50, -1, 50, 1));
  hook_.on_begin = [](host::ISimTool& st) {
    const double step = st.Name() == L"T #1" ? 0.004 : 0.01;
    st.StepValue(step);
    st.Parts()->Item(1)->StepValue(step);
  };
  host_.run_simulation();
  EXPECT_DOUBLE_EQ(simulated(L"T #1")->StepValue(), 50.0 / 9999) << "50 / 0.004 is 12500 steps";
  EXPECT_DOUBLE_EQ(simulated(L"T #1")->Parts()->Item(1)->StepValue(), 50.0 / 9999);
  EXPECT_EQ(simulated(L"T #2")->StepValue(), 0.01) << "50 / 0.01 is 5000 steps";
}

// In these cases 50 / 0.005 gives 10000 steps and a coarser step, while 5000 steps gives none. A
// step of 0 or below gives max_x / 9999, and an X of 0 or below gives none.
TEST(CoarserStep, DividesOnlyByAStepAboveZero) {
  const struct {
    double max_x, step;
    std::optional<double> coarser;
  } cases[] = {
      {50, 0.004, 50.0 / 9999}, {50, 0.005, 50.0 / 9999}, {50, 0.01, std::nullopt},  {50, 0, 50.0 / 9999},
      {50, -1, 50.0 / 9999},    {0, 0, std::nullopt},     {-1, 0.001, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Functions::coarser_step(c.max_x, c.step), c.coarser) << c.max_x << " " << c.step;
}

// After the loader has run, AfterBegin renames the first part to "Shank" and paints every part
// rgb(1,1,1). The shank colour comes back on "Shank" and on "SHANK", whatever the letter case,
// with the loader's ShankTransparency of 55, because shanks are set transparent.
TEST_F(SimulationToolsTest, ShanksGetTheirColourAgainWhenTheirToolIsSimulated) {
  load_tool(L"T #1", cut_shank_no_cut_shank);
  const auto simulation = document_->Simulation();
  simulation->ShankTransparent(true);
  loader_->ShankTransparency(55);
  hook_.after_begin = [](host::ISimTool& st) {
    st.Parts()->Item(1)->Name(L"Shank");
    for (long i = 1; i <= st.Parts()->Count(); ++i) st.Parts()->Item(i)->Color(host::rgb(1, 1, 1));
  };
  host_.run_simulation();
  const auto parts = simulated(L"T #1")->Parts();
  EXPECT_EQ(parts->Item(1)->Color(), simulation->ShankColor()) << "named Shank";
  EXPECT_EQ(parts->Item(1)->Transparency(), 55);
  EXPECT_EQ(parts->Item(2)->Color(), host::rgb(1, 1, 1)) << "HOLDER is left alone";
  EXPECT_EQ(parts->Item(3)->Color(), simulation->ShankColor());
}

TEST_F(SimulationToolsTest, AComponentWithoutProfileIsReportedAndPassedOver) {
  load_tool(L"T #1", geo_line(0, 1, -2, 1, 1));
  // The component is added with code 2 and no profile; the box names the simulated tool, and the
  // CUT component still supplies the cutting profile.
  loader_->ToolGeometries()->Item(_variant_t(L"T #1"))->Components()->AddComponent(2, nullptr);
  host_.run_simulation();
  EXPECT_EQ(boxes(), std::vector<std::string>{"QuillmarkComponent.profile Is Nothing in m_ModifySimuTools\r\n"
                                              "SimTool: T #1"});
  EXPECT_EQ(sink_.requests().front().caption, L"QMEspritGetShape");
  EXPECT_TRUE(simulated(L"T #1").query<host::ISimCuttingTool>()->CuttingProfile());
}

}  // namespace
}  // namespace shapeload::testing
