// The shape generator's DXF files read back: QMxTShape runs as its own process on the demo
// database, and every file it writes is read with DxfFile and chained into profiles on the layers
// CUT, SHANK and NOCUT as the loader chains them.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/temp_folder.h"
#include "platform/text/text.h"
#include "shapeload/dxf/dxf_file.h"
#include "shapeload/tests/demo_shapes.h"

namespace shapeload {
namespace {

namespace fs = std::filesystem;
using testing::demo_shapes;
constexpr double tolerance = 0.0001;
const wchar_t* const layer_names[] = {L"CUT", L"SHANK", L"NOCUT"};

TEST(ShapeRoundTrip, DemoToolsChainIntoProfilesOnTheirLayers) {
  platform::test_support::temp_folder folder;
  const fs::path out = folder.path() / "shapes";
  demo_shapes(folder.path() / "demo", QM_SHAPE_GENERATOR).write(out, false);

  for (const int tool : demo_shapes::tool_numbers) {
    SCOPED_TRACE(tool);
    DxfFile file;
    ASSERT_EQ(file.OpenFile(out / (std::to_string(tool) + ".dxf")), 0);
    ASSERT_GT(file.Entities()->Count(), 0);

    // Every entity lies on one of the three layers and takes part in a profile of its layer.
    int on_layers = 0;
    for (const wchar_t* name : layer_names) {
      const auto layer = file.Layers()->GetLayer(name);
      ASSERT_NE(layer, nullptr);
      const auto entities = file.Entities()->GetEntitiesByLayer(layer);
      int chained = 0;
      for (const auto& profile : file.Utility()->SearchForProfiles(*entities, tolerance))
        chained += profile->Entities()->Count();
      EXPECT_EQ(chained, entities->Count()) << platform::text::wide_to_utf8(name);
      on_layers += entities->Count();
    }
    EXPECT_EQ(on_layers, file.Entities()->Count());

    // The layers together are one outline from the axis back to the axis, where the closing
    // line of the writer ends it.
    const auto outline = file.Utility()->SearchForProfiles(*file.Entities(), tolerance);
    ASSERT_EQ(outline.size(), 1u);
    const auto& chain = *outline.front()->Entities();
    EXPECT_EQ(chain.Count(), file.Entities()->Count());
    const auto start = file.Utility()->ExtremityPoint(*chain.Item(1), 1);
    const auto end = file.Utility()->ExtremityPoint(*chain.Item(chain.Count()), 2);
    EXPECT_NEAR(start->Y(), 0.0, tolerance);
    EXPECT_NEAR(end->Y(), 0.0, tolerance);
  }
}

}  // namespace
}  // namespace shapeload
