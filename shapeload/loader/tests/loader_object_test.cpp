// The loader object's settings: what a new object holds and the rule of each property.
#include "platform/process/process.h"
#include "shapeload/loader/tests/loader_test_support.h"

namespace shapeload::testing {
namespace {

// Each getter is read on a fresh object, so the expected values are what construction alone
// leaves; the shank colour is checked twice, once through host::rgb and once as the packed number
// 0x969696, whose three bytes are each 150.
TEST(LoaderObject, ANewObjectHoldsItsDefaults) {
  const auto loader = platform::com::make_object<QMEspGraphic>();
  EXPECT_EQ(loader->FileFormat(), shapeload::QMGeometry_DXF);
  EXPECT_FALSE(loader->KeepLoadedGeofiles());
  EXPECT_EQ(loader->ShankColor(), host::rgb(150, 150, 150));
  EXPECT_EQ(loader->ShankColor(), 0x969696);
  EXPECT_EQ(loader->ShankTransparency(), 0);
  EXPECT_EQ(loader->TransferDirectory(), L"");
  EXPECT_EQ(loader->ShapeCreationProgram(), L"");
  EXPECT_FALSE(loader->EspritApplication());
  ASSERT_TRUE(loader->ToolGeometries());
  EXPECT_EQ(loader->ToolGeometries()->Count(), 0);
  // Comparing the pointers rather than the contents shows that the getter hands out one stored
  // collection instead of building a new empty one on each call.
  EXPECT_EQ(loader->ToolGeometries(), loader->ToolGeometries()) << "the same collection every time";
  EXPECT_EQ(loader->configuration_directory(), platform::process::program_folder())
      << "the folder of the file the loader's code lives in";
}

TEST(LoaderObject, PropertiesKeepWhatTheirRulesAllow) {
  const auto loader = platform::com::make_object<QMEspGraphic>();
  // 0 selects the .geo format, so the out-of-range calls that follow are checked against a value
  // that differs from the DXF default.
  loader->FileFormat(0);
  EXPECT_EQ(loader->FileFormat(), shapeload::QMGeometry_GEO);
  loader->FileFormat(2);
  loader->FileFormat(-1);
  EXPECT_EQ(loader->FileFormat(), shapeload::QMGeometry_GEO) << "values outside 0 to 1 are ignored";

  loader->KeepLoadedGeofiles(true);
  loader->ShankColor(host::rgb(1, 2, 3));
  loader->ShankTransparency(40);
  loader->ShapeCreationProgram(L"QMxTShape /GEO");
  EXPECT_TRUE(loader->KeepLoadedGeofiles());
  EXPECT_EQ(loader->ShankColor(), host::rgb(1, 2, 3));
  EXPECT_EQ(loader->ShankTransparency(), 40);
  EXPECT_EQ(loader->ShapeCreationProgram(), L"QMxTShape /GEO");

  const struct {
    const wchar_t *given, *stored;
  } folders[] = {{L"/srv/shapes", L"/srv/shapes/"},
                 {L"/srv/shapes/", L"/srv/shapes/"},
                 {L"", L"/"},
                 {L"\\\\server\\shapes\\", L"//server/shapes/"}};
  for (const auto& f : folders) {
    loader->TransferDirectory(f.given);
    EXPECT_EQ(loader->TransferDirectory(), f.stored) << platform::text::wide_to_utf8(f.given);
  }
}

}  // namespace
}  // namespace shapeload::testing
