// The loader following the host: binding the application and its active document, and the
// events of the application, the document, its tools and its simulation.
#include "host/interfaces/class_ids.h"
#include "platform/com/activation.h"
#include "shapeload/loader/tests/loader_test_support.h"

namespace shapeload::testing {
namespace {

// Two .geo lines on layers 1 and 2. The first starts on the axis, so no line to the axis precedes
// it. The second meets the first but is on another layer, so it starts its own component with a
// line from the axis at (0,4).
const std::string shape_text = geo_line(0, 2, -4, 2, 1) + geo_line(-4, 2, -6, 2, 2);
const char loaded_shape[] = "1: L(0,0)-(2,0) L(2,0)-(2,4) | 2: L(0,4)-(2,4) L(2,4)-(2,6)";

class EspritBindingTest : public LoaderTest {
 protected:
  // With the transfer folder and GEO format set here, GetQuillmarkShape reads `<base name>.geo`
  // from `transfer_`.
  EspritBindingTest() {
    loader_->TransferDirectory(TransferDirectory());
    loader_->FileFormat(shapeload::QMGeometry_GEO);
  }

  // A tool whose shape is loaded and stored with it.
  com_ptr<host::ITool> tool_with_shape(const std::wstring& tool_id) {
    const auto tool = host_.add_tool(155, tool_id);
    // The file name comes from shape_base_name of the tool ID, with .geo added.
    write_text(transfer_ / (platform::text::wide_to_utf8(shape_base_name(tool_id)) + ".geo"), shape_text);
    // The second argument is true in every call this file makes, and a result of 0 means the shape
    // was loaded.
    EXPECT_EQ(loader_->GetQuillmarkShape(tool, true), 0);
    return tool;
  }

  std::string shape(const std::wstring& tool_id) const {
    return describe(loader_->ToolGeometries()->Item(_variant_t(tool_id)));
  }
  // The collection's indexes run from 1 to Count, so the keys come out in collection order.
  std::vector<std::wstring> keys() const {
    std::vector<std::wstring> keys;
    const auto geometries = loader_->ToolGeometries();
    for (long i = 1; i <= geometries->Count(); ++i)
      keys.push_back(key_of(geometries->Item(_variant_t(static_cast<int>(i)))));
    return keys;
  }

  // Each test gets a new loader, which has no application bound until a test binds one.
  com_ptr<QMEspGraphic> loader_ = new_loader();
};

// Shapes for the document's tools are rebuilt from what the tools store. A tool without a stored
// shape, such as Mill #20, still gets an empty geometry.
TEST_F(EspritBindingTest, BindingAnApplicationWithADocumentRebuildsItsStoredShapes) {
  host_.new_document();
  tool_with_shape(L"Drill #12");
  host_.add_tool(155, L"Mill #20");
  loader_->ToolGeometries()->RemoveAll();
  loader_->ToolGeometries()->AddToolGeometry(L"Old #1");

  loader_->EspritApplication(host_.application());
  EXPECT_TRUE(platform::com::same_object(loader_->EspritApplication(), host_.application()));
  EXPECT_EQ(keys(), (std::vector<std::wstring>{L"Drill #12", L"Mill #20"})) << "emptied, then every tool";
  EXPECT_EQ(shape(L"Drill #12"), loaded_shape);
  EXPECT_EQ(shape(L"Mill #20"), "");

  // From the moment of binding, the loader follows tool additions through the document's events.
  host_.add_tool(155, L"Mill #21");
  EXPECT_EQ(loader_->ToolGeometries()->Count(), 3) << "the document's tools are followed";
}

// When the application is bound with no document open, the collection is left alone. The first new
// document then empties it and is followed from that point.
TEST_F(EspritBindingTest, WithoutADocumentTheLoaderWaitsForOne) {
  loader_->ToolGeometries()->AddToolGeometry(L"Old #1");
  loader_->EspritApplication(host_.application());
  EXPECT_EQ(keys(), std::vector<std::wstring>{L"Old #1"}) << "nothing bound, nothing emptied";
  host_.new_document();
  EXPECT_EQ(keys(), std::vector<std::wstring>{}) << "a new document is bound";
  host_.add_tool(155, L"Mill #20");
  EXPECT_EQ(keys(), std::vector<std::wstring>{L"Mill #20"});
}

TEST_F(EspritBindingTest, ACommandBindsADocumentLeftUnboundWithoutLoading) {
  host_.new_document();
  loader_->EspritApplication(host_.application());
  // Calling the event directly drops the document binding while the application binding stays.
  static_cast<host::IApplicationEvents&>(*loader_).AfterDocumentClose();  // as if its binding had gone
  host_.add_tool(155, L"Mill #20");
  EXPECT_EQ(loader_->ToolGeometries()->Count(), 0) << "no document bound";
  loader_->ToolGeometries()->AddToolGeometry(L"Old #1");
  // A host command binds the open document again but loads nothing, so the geometry added by hand
  // survives and later tools are appended after it.
  host_.run_command(L"Add-In Manager");
  EXPECT_EQ(keys(), std::vector<std::wstring>{L"Old #1"}) << "bound without loading";
  host_.add_tool(155, L"Mill #21");
  EXPECT_EQ(keys(), (std::vector<std::wstring>{L"Old #1", L"Mill #21"}));
}

TEST_F(EspritBindingTest, BindingNoneReleasesTheDocumentButKeepsTheShapes) {
  host_.new_document();
  loader_->EspritApplication(host_.application());
  tool_with_shape(L"Drill #12");
  // Unbinding keeps the loaded geometries, but tool events no longer reach the loader.
  loader_->EspritApplication(nullptr);
  EXPECT_FALSE(loader_->EspritApplication());
  EXPECT_EQ(shape(L"Drill #12"), loaded_shape);
  host_.add_tool(155, L"Mill #20");
  EXPECT_EQ(keys(), std::vector<std::wstring>{L"Drill #12"}) << "no events any more";
  // RefreshQuillmarkShapes returns 0 here because no document is bound, whereas with a bound
  // document it counts what it refreshed.
  EXPECT_EQ(loader_->RefreshQuillmarkShapes(), 0) << "no document bound";
}

// Only a change of ToolID moves a geometry to a new key. The Number and ToolShiftZ changes below
// leave the keys alone.
TEST_F(EspritBindingTest, ARenamedToolTakesItsShapeAlong) {
  host_.new_document();
  loader_->EspritApplication(host_.application());
  const auto tool = tool_with_shape(L"Drill #12");
  tool->ToolID(L"Drill #13");
  EXPECT_EQ(keys(), std::vector<std::wstring>{L"Drill #13"});
  EXPECT_EQ(shape(L"Drill #13"), loaded_shape);

  tool->Number(7);
  tool->ToolShiftZ(3);
  EXPECT_EQ(keys(), std::vector<std::wstring>{L"Drill #13"}) << "other changes move nothing";

  host_.add_tool(155, L"Mill #20");
  tool->ToolID(L"Mill #20");
  // Renaming onto a key that is already in use drops the renamed geometry and keeps the existing,
  // empty one.
  EXPECT_EQ(keys(), std::vector<std::wstring>{L"Mill #20"}) << "the name is taken: the renamed shape is dropped";
  EXPECT_EQ(shape(L"Mill #20"), "");
}

TEST_F(EspritBindingTest, ADeletedToolTakesItsShapeAlong) {
  host_.new_document();
  loader_->EspritApplication(host_.application());
  tool_with_shape(L"Drill #12");
  host_.add_tool(155, L"Mill #20");
  host_.document()->Tools()->Remove(_variant_t(L"Drill #12"));
  EXPECT_EQ(keys(), std::vector<std::wstring>{L"Mill #20"});
  loader_->ToolGeometries()->RemoveAll();
  host_.document()->Tools()->Remove(_variant_t(L"Mill #20"));
  EXPECT_EQ(loader_->ToolGeometries()->Count(), 0);
  EXPECT_TRUE(host_.event_failures().empty());
}

// The tool arrives with its geometry already stored in its custom properties: a group, then a
// component, then an element text. Adding it to the document rebuilds the shape from that store.
TEST_F(EspritBindingTest, ANewToolWithAStoredShapeGetsItBack) {
  host_.new_document();
  loader_->EspritApplication(host_.application());
  const auto tool = platform::com::create_instance<host::IToolFactory>(host::CLSID_ToolFactory)->CreateTool(155, 71);
  tool->ToolID(L"Drill #12");
  tool->CustomProperties()
      ->Add(L"QuillmarkGeometry", L"", host::property_group)
      ->Properties()
      ->Add(L"Component1", L"", host::property_group)
      ->Properties()
      ->Add(L"Element1", L"", host::property_text, _variant_t(L"1,S(0.,0.),E(2.,0.)"));
  host_.document()->Tools()->Add(tool);
  // The component has no IsCut entry, and the expected code is 3. The element's points come back
  // unchanged, so stored elements are already in host coordinates.
  EXPECT_EQ(shape(L"Drill #12"), "3: L(0,0)-(2,0)");
}

// Closing the document drops every geometry. Opening the saved file rebuilds them from the stored
// properties, without the transfer files and without any message box.
TEST_F(EspritBindingTest, ClosingTheDocumentDropsTheShapesAndOpeningOneRebuildsThem) {
  host_.new_document();
  loader_->EspritApplication(host_.application());
  tool_with_shape(L"Drill #12");
  host_.add_tool(155, L"Mill #20");
  const auto file = host_.folder() / "tools.json";
  host_.save_document(file);
  host_.close_document();
  EXPECT_EQ(loader_->ToolGeometries()->Count(), 0);
  EXPECT_EQ(loader_->RefreshQuillmarkShapes(), 0) << "no document bound";

  host_.open_document(file);
  EXPECT_EQ(keys(), (std::vector<std::wstring>{L"Drill #12", L"Mill #20"}));
  EXPECT_EQ(shape(L"Drill #12"), loaded_shape) << "rebuilt from what the document kept";
  EXPECT_TRUE(sink_.requests().empty());
}

}  // namespace
}  // namespace shapeload::testing
