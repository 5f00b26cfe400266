// The shape generator's DXF files read back: QMxTShape runs as its own process on the demo
// database, and every file it writes is read with DxfFile and chained into profiles on the layers
// CUT, SHANK and NOCUT as the loader chains them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/quillmark/quillmark_builder.h"
#include "platform/process/process.h"
#include "platform/registry/registry.h"
#include "platform/registry/store.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/text.h"
#include "shapeload/dxf/dxf_file.h"

namespace shapeload {
namespace {

namespace fs = std::filesystem;
constexpr double kTolerance = 0.0001;
const wchar_t* const kLayerNames[] = {L"CUT", L"SHANK", L"NOCUT"};

class ShapeRoundTrip : public ::testing::Test {
 protected:
  ShapeRoundTrip() {
    files_ = qm::data::build_quillmark(folder_.path() / "db");
    fs::create_directories(out_);
    // QMAppPath in the registry folder that the program is pointed at.
    platform::registry::StoreOverride scope(std::make_shared<platform::registry::FileStore>(registry_));
    platform::registry::Key key;
    EXPECT_EQ(platform::registry::create_key(platform::registry::Hive::current_user, L"Software\\Harlund\\Quillmark",
                                             platform::registry::KEY_ALL_ACCESS, key),
              0u);
    EXPECT_EQ(platform::registry::set_value(key, L"QMAppPath", platform::registry::REG_SZ,
                                            platform::registry::string_data((folder_.path() / "db").wstring() + L"/")),
              0u);
  }

  // Runs QMxTShape with the arguments; its message boxes go to standard error, unanswered by anyone.
  void RunShapeGenerator(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), QM_SHAPE_GENERATOR);
    platform::process::start_options options;
    options.environment = {{"QM_REGISTRY_DIR", registry_.string()}, {"QM_HEADLESS", "1"}};
    const auto result = platform::process::run_and_wait(arguments, options);
    ASSERT_TRUE(result.started) << result.error_text;
  }

  platform::test_support::temp_folder folder_;
  const fs::path registry_ = folder_.path() / "registry";
  const fs::path out_ = folder_.path() / "shapes";
  qm::data::quillmark_files files_;
};

TEST_F(ShapeRoundTrip, DemoToolsChainIntoProfilesOnTheirLayers) {
  // Lists 1 and 2 hold six of the demo tools; the other three by number.
  RunShapeGenerator({"/L", "1", "/P", out_.string()});
  RunShapeGenerator({"/P", out_.string(), "/L", "2", "/T", "1004"});
  RunShapeGenerator({"/T", "2004", "/P", out_.string()});
  RunShapeGenerator({"/T", "2005", "/P", out_.string()});

  for (const char* tool : {"1001", "1002", "1003", "1004", "2001", "2002", "2003", "2004", "2005"}) {
    SCOPED_TRACE(tool);
    DxfFile file;
    ASSERT_EQ(file.OpenFile(out_ / (std::string(tool) + ".dxf")), 0);
    ASSERT_GT(file.Entities()->Count(), 0);

    // Every entity lies on one of the three layers and takes part in a profile of its layer.
    int onLayers = 0;
    for (const wchar_t* name : kLayerNames) {
      const auto layer = file.Layers()->GetLayer(name);
      ASSERT_NE(layer, nullptr);
      const auto entities = file.Entities()->GetEntitiesByLayer(layer);
      int chained = 0;
      for (const auto& profile : file.Utility()->SearchForProfiles(*entities, kTolerance))
        chained += profile->Entities()->Count();
      EXPECT_EQ(chained, entities->Count()) << platform::text::wide_to_utf8(name);
      onLayers += entities->Count();
    }
    EXPECT_EQ(onLayers, file.Entities()->Count());

    // The layers together are one outline from the axis back to the axis, where the closing
    // line of the writer ends it.
    const auto outline = file.Utility()->SearchForProfiles(*file.Entities(), kTolerance);
    ASSERT_EQ(outline.size(), 1u);
    const auto& chain = *outline.front()->Entities();
    EXPECT_EQ(chain.Count(), file.Entities()->Count());
    const auto start = file.Utility()->ExtremityPoint(*chain.Item(1), 1);
    const auto end = file.Utility()->ExtremityPoint(*chain.Item(chain.Count()), 2);
    EXPECT_NEAR(start->Y(), 0.0, kTolerance);
    EXPECT_NEAR(end->Y(), 0.0, kTolerance);
  }
}

}  // namespace
}  // namespace shapeload
