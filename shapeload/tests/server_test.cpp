// The shape loader as the add-in meets it: the server library registered in the host's registry,
// its object made by ProgID and used only through the loader's interface.
#include "platform/com/activation.h"
#include "platform/com/class_registration.h"
#include "platform/com/enumerator.h"
#include "platform/file/path_text.h"
#include "platform/ini/profile.h"
#include "shapeload/interface/qm_esprit_get_shape.h"
#include "shapeload/loader/tests/loader_test_support.h"

namespace shapeload::testing {
namespace {

TEST_F(LoaderTest, TheServerLibraryServesQMEspGraphicByProgIdAndClassId) {
  // Registers the built loader library, so ProgID and class id resolve as they would for the
  // add-in.
  host_.register_server(QM_SHAPE_LOADER);
  EXPECT_EQ(platform::com::registered_clsid(shapeload::progid_qm_esp_graphic), shapeload::CLSID_QMEspGraphic);
  const auto loader = platform::com::create_instance<shapeload::_QMEspGraphic>(shapeload::progid_qm_esp_graphic);
  ASSERT_TRUE(loader);
  EXPECT_TRUE(platform::com::create_instance<shapeload::_QMEspGraphic>(shapeload::CLSID_QMEspGraphic));
  // A fresh object reads DXF, has a grey shank colour and holds no shapes.
  EXPECT_EQ(loader->FileFormat(), shapeload::QMGeometry_DXF);
  EXPECT_EQ(loader->ShankColor(), host::rgb(150, 150, 150));
  EXPECT_EQ(loader->ToolGeometries()->Count(), 0);

  const auto document = host_.new_document();
  loader->EspritApplication(host_.application());
  loader->TransferDirectory(TransferDirectory());
  const auto tool = host_.add_tool(155, L"Drill #12");
  // Two CUT lines and one SHANK line make one cutting component and one shank component.
  write_text(transfer_ / "12.dxf",
             dxf_shape_text().line("CUT", 0, 0, 0, 5).line("CUT", 0, 5, -20, 5).line("SHANK", -20, 5, -50, 5).text());
  EXPECT_EQ(loader->GetQuillmarkShape(tool, true), 0);
  // The test expects loading with true to remove the file it read.
  EXPECT_FALSE(fs::exists(transfer_ / "12.dxf"));
  // The lower-case key still finds the shape, so the test expects lookup by tool id to ignore
  // case.
  const auto geometry = loader->ToolGeometries()->Item(_variant_t(L"drill #12"));
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->Components()->Count(), 2);
  // The shape is stored in the tool's QuillmarkGeometry custom property, as two properties.
  EXPECT_EQ(tool->CustomProperties()->Item(_variant_t(L"QuillmarkGeometry"))->Properties()->Count(), 2);

  // The stored shape comes back when the document is opened again.
  host_.save_and_reopen();
  const auto reopened = loader->ToolGeometries()->Item(_variant_t(L"Drill #12"));
  ASSERT_TRUE(reopened);
  // Reopening builds a new geometry object from the stored property instead of keeping the old
  // one.
  EXPECT_NE(reopened, geometry);
  EXPECT_EQ(reopened->Components()->Count(), 2);

  // Errors of the library's own classes leave it as COM errors.
  EXPECT_EQ(error_of([&] { reopened->LoadDxfFile(platform::file::path_to_text(transfer_ / "missing.dxf")); }),
            run_time_error(53));
  // Releases the loader's hold on the host application before the fixture shuts the host down.
  loader->EspritApplication(nullptr);
}

// A late-bound client knows the library by its ProgID and its members by their names only.
TEST_F(LoaderTest, ALateBoundClientSetsTheFileFormatAndWalksTheLoadedShapes) {
  using platform::com::invoke;
  using platform::com::invoke_put;
  host_.register_server(QM_SHAPE_LOADER);
  const auto loader = platform::com::create_instance<host::IDispatch>(shapeload::progid_qm_esp_graphic);
  ASSERT_TRUE(loader);
  EXPECT_EQ(invoke(loader.get(), L"FileFormat"), _variant_t::of_i4(shapeload::QMGeometry_DXF));
  invoke_put(loader.get(), L"FileFormat", {_variant_t(shapeload::QMGeometry_GEO)});
  EXPECT_EQ(invoke(loader.get(), L"FileFormat"), _variant_t::of_i4(shapeload::QMGeometry_GEO));
  // 5 is neither DXF nor GEO; the test expects the setter to leave the format as it was.
  invoke_put(loader.get(), L"FileFormat", {_variant_t(5)});
  EXPECT_EQ(invoke(loader.get(), L"FileFormat"), _variant_t::of_i4(shapeload::QMGeometry_GEO)) << "5 is ignored";
  invoke_put(loader.get(), L"FileFormat", {_variant_t(shapeload::QMGeometry_DXF)});

  const auto document = host_.new_document();
  invoke_put(loader.get(), L"EspritApplication", {platform::com::object_variant(host_.application())});
  invoke_put(loader.get(), L"TransferDirectory", {_variant_t(TransferDirectory())});
  host_.add_tool(155, L"Drill #12");
  host_.add_tool(156, L"End mill #14");
  write_text(transfer_ / "12.dxf",
             dxf_shape_text().line("CUT", 0, 0, 0, 5).line("CUT", 0, 5, -20, 5).line("SHANK", -20, 5, -50, 5).text());
  write_text(transfer_ / "14.dxf", dxf_shape_text().line("CUT", 0, 0, 0, 3).line("CUT", 0, 3, -10, 3).text());
  // Loads shapes for every tool of the document's tool collection through IDispatch; 0 is success.
  EXPECT_EQ(
      invoke(loader.get(), L"GetQuillmarkShapes", {platform::com::object_variant(document->Tools()), _variant_t(true)}),
      _variant_t::of_i4(0));

  // for each geometry in loader.ToolGeometries: for each component in geometry.Components
  std::vector<int> components_per_shape;
  // Walks both collections the way a script's for-each loop would, counting components per shape.
  platform::com::for_each_item(
      platform::com::variant_object<host::IDispatch>(invoke(loader.get(), L"ToolGeometries")).get(),
      [&](const _variant_t& geometry) {
        int components = 0;
        platform::com::for_each_item(
            platform::com::variant_object<host::IDispatch>(invoke(geometry, L"Components")).get(),
            [&](const _variant_t&) { ++components; });
        components_per_shape.push_back(components);
      });
  // The drill's file has CUT and SHANK layers and the end mill's only CUT, in the order the tools
  // were added.
  EXPECT_EQ(components_per_shape, (std::vector<int>{2, 1}));
  // An empty VT_DISPATCH variant clears the application property.
  invoke_put(loader.get(), L"EspritApplication", {_variant_t(com_ptr<host::IUnknown>(), platform::VT_DISPATCH)});
}

TEST(ServerLibrary, ItsConfigurationLiesBesideIt) {
  const auto file = fs::path(QM_SHAPE_LOADER).parent_path() / "QMEsprit.cfg";
  ASSERT_TRUE(fs::exists(file));
  // "-" is returned only when the key is missing, so reading "0" shows the key is present and set
  // to 0.
  EXPECT_EQ(platform::ini::get_private_profile_string(L"Default", L"ResetShifts", L"-", 255, file), L"0");
  EXPECT_EQ(platform::ini::get_private_profile_string(L"Default", L"DebugQuillmarkGeometry", L"-", 255, file), L"0");
}

}  // namespace
}  // namespace shapeload::testing
