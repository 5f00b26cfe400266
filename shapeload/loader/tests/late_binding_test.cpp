// The loader's classes called by name, as a late-bound client calls them: the same rules as the
// early-bound members, Item as the collections' default member, their enumerators walked by
// `for each`, and a component that answers no name.
#include "platform/com/enumerator.h"
#include "shapeload/loader/tests/loader_test_support.h"
#include "shapeload/loader/tool_geometries.h"

namespace shapeload::testing {
namespace {

using host::IDispatch;
using platform::com::DISPID_VALUE;
using platform::com::for_each_item;
using platform::com::invoke;
using platform::com::invoke_member;
using platform::com::invoke_put;
using platform::com::object_variant;
using platform::com::variant_object;

// Nothing, as an object argument.
const _variant_t nothing(com_ptr<platform::com::IUnknown>(), platform::VT_DISPATCH);

// Every test starts with a document that holds the tool Drill #12 and a new loader that is reached
// only through IDispatch.
class LateBinding : public LoaderTest {
 protected:
  LateBinding() {
    host_.new_document();
    tool_ = host_.add_tool(155, L"Drill #12");
  }
  // The drill's DXF shape has a CUT contour and a SHANK contour, so it loads as two components.
  void write_drill_shape() const {
    write_text(transfer_ / "12.dxf",
               dxf_shape_text().line("CUT", 0, 0, 0, 5).line("CUT", 0, 5, -20, 5).line("SHANK", -20, 5, -50, 5).text());
  }
  // A geometry the library made, in no loader's collection.
  static com_ptr<shapeload::_QMEspToolGeometry> loose_geometry(const std::wstring& tool_id) {
    // The geometry's collection is a temporary, so the returned geometry belongs to no loader's
    // collection.
    return platform::com::make_object<QMEspToolGeometries>()->AddToolGeometry(tool_id);
  }
  // The objects a `for each` over the collection gives.
  static std::vector<_variant_t> walk(const _variant_t& collection) {
    std::vector<_variant_t> items;
    for_each_item(variant_object<IDispatch>(collection).get(), [&](const _variant_t& item) { items.push_back(item); });
    return items;
  }

  com_ptr<QMEspGraphic> graphic_ = new_loader();
  // This pointer is borrowed from `graphic_`, which owns the loader. It stays valid only because
  // `graphic_` is declared, and so set, before it.
  IDispatch* const loader_ = graphic_.get();
  com_ptr<host::ITool> tool_;
};

// Puts by name follow the early-bound rules. FileFormat values 0 and 2 both read back as GEO, and
// the text "1" is converted to DXF. Colours and transparency read back as 4-byte integers.
// TransferDirectory gains a trailing slash.
TEST_F(LateBinding, PropertiesKeepWhatTheirRulesAllow) {
  const struct {
    const wchar_t* name;
    _variant_t put, read;
  } cases[] = {
      {L"FileFormat", _variant_t(0), _variant_t::of_i4(shapeload::QMGeometry_GEO)},
      {L"FileFormat", _variant_t(2), _variant_t::of_i4(shapeload::QMGeometry_GEO)},
      {L"FileFormat", _variant_t(L"1"), _variant_t::of_i4(shapeload::QMGeometry_DXF)},
      {L"KeepLoadedGeofiles", _variant_t(true), _variant_t(true)},
      {L"ShankColor", _variant_t(host::rgb(1, 2, 3)), _variant_t::of_i4(host::rgb(1, 2, 3))},
      {L"ShankTransparency", _variant_t(40), _variant_t::of_i4(40)},
      {L"ShapeCreationProgram", _variant_t(L"QMxTShape /GEO"), _variant_t(L"QMxTShape /GEO")},
      {L"TransferDirectory", _variant_t(L"/srv/shapes"), _variant_t(L"/srv/shapes/")},
  };
  for (const auto& c : cases) {
    invoke_put(loader_, c.name, {c.put});
    EXPECT_EQ(invoke(loader_, c.name), c.read) << platform::text::wide_to_utf8(c.name);
  }
  // The values put by name reach the object itself, not a separate copy.
  EXPECT_EQ(graphic_->FileFormat(), shapeload::QMGeometry_DXF) << "the object's own value";
  EXPECT_EQ(graphic_->TransferDirectory(), L"/srv/shapes/");
}

TEST_F(LateBinding, ObjectPropertiesAreTheEarlyBoundObjects) {
  // The application is put as an object variant, and passing `nothing` releases it again.
  invoke_put(loader_, L"EspritApplication", {object_variant(host_.application())});
  EXPECT_TRUE(platform::com::same_object(graphic_->EspritApplication(), host_.application()));
  const _variant_t application = invoke(loader_, L"EspritApplication");
  EXPECT_EQ(application.vt(), platform::VT_DISPATCH);
  EXPECT_TRUE(platform::com::same_object(application.object(), host_.application()));
  invoke_put(loader_, L"EspritApplication", {nothing});
  EXPECT_FALSE(graphic_->EspritApplication());

  // The collection read by name is the same object the early-bound property returns.
  EXPECT_EQ(variant_object<shapeload::_QMEspToolGeometries>(invoke(loader_, L"ToolGeometries")),
            graphic_->ToolGeometries());
}

TEST_F(LateBinding, ShapesLoadAndTheirCollectionsAreWalkedByName) {
  invoke_put(loader_, L"EspritApplication", {object_variant(host_.application())});
  invoke_put(loader_, L"TransferDirectory", {_variant_t(TransferDirectory())});
  write_drill_shape();
  // With the application bound, the shape is loaded from 12.dxf in the transfer folder.
  EXPECT_EQ(invoke(loader_, L"GetQuillmarkShape", {object_variant(tool_), _variant_t(true)}), _variant_t::of_i4(0));

  const _variant_t geometries = invoke(loader_, L"ToolGeometries");
  EXPECT_EQ(invoke(geometries, L"Count"), _variant_t::of_i4(1));
  const auto walked = walk(geometries);
  ASSERT_EQ(walked.size(), 1u);
  // The key is given in lower case and still finds the geometry, so keys ignore letter case.
  const _variant_t geometry =
      invoke_member(variant_object<IDispatch>(geometries).get(), DISPID_VALUE, {_variant_t(L"drill #12")});
  EXPECT_TRUE(platform::com::same_object(walked[0].object(), geometry.object())) << "the default member, by key";

  const std::string loaded = describe(variant_object<shapeload::_QMEspToolGeometry>(geometry));
  const _variant_t components = invoke(geometry, L"Components");
  const auto parts = walk(components);
  ASSERT_EQ(parts.size(), 2u);
  // Item's indexes start at 1 and follow the enumerator's order.
  for (long i = 1; i <= 2; ++i)
    EXPECT_TRUE(
        platform::com::same_object(parts[i - 1].object(), invoke(components, L"Item", {_variant_t(i)}).object()))
        << i;

  // The file is gone once loaded; the shape comes back from the tool's custom properties.
  const _variant_t tools = object_variant(host_.document()->Tools());
  EXPECT_EQ(invoke(loader_, L"GetQuillmarkShapes", {tools, _variant_t(true)}), _variant_t::of_i4(2));
  EXPECT_EQ(invoke(loader_, L"RefreshQuillmarkShapes"), _variant_t::of_i4(2));
  EXPECT_EQ(invoke(loader_, L"LoadEspritToolShape", {object_variant(tool_), _variant_t(true)}), _variant_t::of_i4(0));
  EXPECT_EQ(invoke(loader_, L"LoadEspritToolShapes", {tools, _variant_t(true)}), _variant_t::of_i4(0));
  EXPECT_EQ(describe(graphic_->ToolGeometries()->Item(_variant_t(L"Drill #12"))), loaded);
  // The application is released before the test ends.
  invoke_put(loader_, L"EspritApplication", {nothing});
}

// Adding "t1" fails because "T1" already exists, ignoring letter case. AddToolGeometry with an
// empty key returns nothing. Item returns nothing for an index out of range. Remove raises
// DISP_E_BADINDEX for a key or index it cannot find.
TEST_F(LateBinding, CollectionsKeepTheirRulesByName) {
  const _variant_t geometries = invoke(loader_, L"ToolGeometries");
  const _variant_t first = invoke(geometries, L"AddToolGeometry", {_variant_t(L"T1")});
  invoke(geometries, L"Add", {object_variant(loose_geometry(L"T2"))});
  invoke(geometries, L"Add", {object_variant(loose_geometry(L"t1"))});
  EXPECT_EQ(invoke(geometries, L"Count"), _variant_t::of_i4(2)) << "a taken key refuses the geometry";
  EXPECT_EQ(invoke(geometries, L"AddToolGeometry", {_variant_t(L"")}), nothing);
  EXPECT_EQ(invoke(geometries, L"Item", {_variant_t(L"t1")}), first);
  EXPECT_EQ(invoke(geometries, L"Item", {_variant_t(3)}), nothing) << "Item never fails";
  EXPECT_EQ(error_of([&] { invoke(geometries, L"Remove", {_variant_t(L"T3")}); }), platform::DISP_E_BADINDEX);
  // Removing index 1 removes T1, which leaves T2 as the only entry.
  invoke(geometries, L"Remove", {_variant_t(1)});
  EXPECT_EQ(key_of(variant_object<shapeload::_QMEspToolGeometry>(walk(geometries).at(0))), L"T2");
  invoke(geometries, L"RemoveAll");
  EXPECT_TRUE(walk(geometries).empty());

  const _variant_t components = invoke(first, L"Components");
  const _variant_t profile = object_variant(sim_objects().new_profile());
  const _variant_t cut = invoke(components, L"AddComponent", {_variant_t(1), profile});
  const _variant_t shank = invoke(components, L"AddComponent", {_variant_t(7), profile});
  // Adding a component that is already present appends it a second time, as the walk (cut, shank,
  // cut) shows.
  invoke(components, L"Add", {cut});
  EXPECT_EQ(content_of(variant_object<shapeload::_QMEspToolComponent>(shank))->IsCut(), no_cut);
  EXPECT_EQ(walk(components), (std::vector<_variant_t>{cut, shank, cut}));
  // Index 0 is out of range because component indexes start at 1. Removing 4 of 3 raises
  // DISP_E_BADINDEX.
  EXPECT_EQ(invoke(components, L"Item", {_variant_t(0)}), nothing);
  EXPECT_EQ(error_of([&] { invoke(components, L"Remove", {_variant_t(4)}); }), platform::DISP_E_BADINDEX);
  invoke(components, L"Remove", {_variant_t(1)});
  EXPECT_EQ(invoke(components, L"Count"), _variant_t::of_i4(2));
  invoke(components, L"RemoveAll");
  EXPECT_EQ(invoke(components, L"Count"), _variant_t::of_i4(0));
}

TEST_F(LateBinding, AGeometryLoadsStoresAndDrawsByName) {
  write_drill_shape();
  const _variant_t geometry = object_variant(loose_geometry(L"Drill #12"));
  // The failed .geo load that follows leaves the DXF shape in place. The restored geometry is
  // later compared with this one.
  EXPECT_EQ(invoke(geometry, L"LoadDxfFile", {_variant_t(TransferDirectory() + L"/12.dxf")}), _variant_t::of_i4(0));
  EXPECT_EQ(invoke(geometry, L"LoadGeoFile", {_variant_t(TransferDirectory() + L"/12.geo")}),
            _variant_t::of_i4(load_result::geo_not_opened));
  const auto group = tool_->CustomProperties()->Add(L"QuillmarkGeometry", L"QuillmarkGeometry", host::property_group);
  EXPECT_EQ(invoke(geometry, L"SaveProperties", {object_variant(group)}), _variant_t::of_i4(0));
  // The drill's shape has CUT and SHANK components, and the group now holds two entries, one for
  // each.
  EXPECT_EQ(group->Properties()->Count(), 2);

  const _variant_t restored = object_variant(loose_geometry(L"Drill #12"));
  // Loading the group into a second geometry must give back the same description.
  EXPECT_EQ(invoke(restored, L"LoadProperties", {object_variant(group)}), _variant_t::of_i4(0));
  EXPECT_EQ(describe(variant_object<shapeload::_QMEspToolGeometry>(restored)),
            describe(variant_object<shapeload::_QMEspToolGeometry>(geometry)));
  // Drawing the restored shape into the document returns 0.
  EXPECT_EQ(invoke(restored, L"CreateGraphicObjects", {object_variant(host_.document())}), _variant_t::of_i4(0));
}

// Each failure must reach the caller as the same COM error a late-bound call raises.
TEST_F(LateBinding, CallsThatFailAsALateBoundCallDoes) {
  const _variant_t component = invoke(invoke(object_variant(loose_geometry(L"T1")), L"Components"), L"AddComponent",
                                      {_variant_t(1), object_variant(sim_objects().new_profile())});
  const struct {
    const char* what;
    std::function<void()> call;
    platform::HRESULT expected;
  } cases[] = {
      {"a component answers no name", [&] { invoke(component, L"IsCut"); }, platform::DISP_E_UNKNOWNNAME},
      {"a method without its second argument", [&] { invoke(loader_, L"GetQuillmarkShape", {object_variant(tool_)}); },
       platform::DISP_E_BADPARAMCOUNT},
      {"a text for a tool",
       [&] {
         invoke(loader_, L"GetQuillmarkShape", {_variant_t(L"T"), _variant_t(true)});
       },
       platform::DISP_E_TYPEMISMATCH},
      {"a format that is no number", [&] { invoke_put(loader_, L"FileFormat", {_variant_t(L"DXF")}); },
       platform::DISP_E_TYPEMISMATCH},
      {"a put on a read-only property",
       [&] { invoke_put(loader_, L"ToolGeometries", {invoke(loader_, L"ToolGeometries")}); },
       platform::DISP_E_MEMBERNOTFOUND},
      {"the loader has no default member", [&] { invoke_member(loader_, DISPID_VALUE, {_variant_t(1)}); },
       platform::DISP_E_MEMBERNOTFOUND},
  };
  // error_of returns the error each call raised, compared with the expected one.
  for (const auto& c : cases) EXPECT_EQ(error_of(c.call), c.expected) << c.what;
}

}  // namespace
}  // namespace shapeload::testing
