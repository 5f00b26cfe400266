// A shape kept in a tool's custom property group: written as texts, read back into components,
// and groups written by another hand read as far as they make sense.
#include "platform/file/path_text.h"
#include "shapeload/loader/property_texts.h"
#include "shapeload/loader/tests/loader_test_support.h"
#include "shapeload/loader/tool_geometries.h"

namespace shapeload::testing {
namespace {

TEST(NumberToText, EightDecimalsWithoutTrailingZeros) {
  const struct {
    double value;
    const wchar_t* text;
    // clang-format off
  } cases[] = {{5, L"5."},          {0, L"0."},         {0.5, L"0.5"},         {-0.5, L"-.5"},
               {12.25, L"12.25"},   {3.999999999, L"4."}, {-12.125, L"-12.125"}, {0.123456789, L"0.12345679"},
               {-0.000000001, L"0."}, {1e6, L"1000000."}};
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(number_to_text(c.value), c.text) << c.value;
}

class ShapePropertiesTest : public LoaderTest {
 protected:
  ShapePropertiesTest() {
    host_.new_document();
    tool_ = host_.add_tool(155, L"T1");
    group_ = tool_->CustomProperties()->Add(L"QuillmarkGeometry", L"QuillmarkGeometry", host::property_group);
  }

  // A group "Component<n>" with the given members (name, type, value) in the tool's group.
  void AddComponent(const std::wstring& name, long type,
                    const std::vector<std::tuple<std::wstring, long, _variant_t>>& members) {
    // The component is added whatever its type, but members are added only to a group; a
    // Component1 of type property_text therefore stays a plain text with nothing under it.
    const auto component = group_->Properties()->Add(name, name, type);
    if (type != host::property_group) return;
    for (const auto& [member, memberType, value] : members)
      component->Properties()->Add(member, member, memberType, value);
  }

  // The texts the group holds, "Component1/IsCut=1 Component1/Element1=..." in order.
  std::string stored() const {
    // Walks components and members by 1-based position, joining "Component/Member=value" pairs
    // with single spaces in stored order, so a test sees the order in which members were written.
    std::string text;
    const auto components = group_->Properties();
    for (long i = 1; i <= components->Count(); ++i) {
      const auto component = components->Item(_variant_t(static_cast<int>(i)));
      const auto members = component->Properties();
      for (long j = 1; j <= members->Count(); ++j) {
        const auto member = members->Item(_variant_t(static_cast<int>(j)));
        if (!text.empty()) text += " ";
        text +=
            platform::text::wide_to_utf8(component->Name() + L"/" + member->Name() + L"=" + member->Value().to_text());
        // Every member the loader writes is expected to be visible, and so is every component
        // group.
        EXPECT_TRUE(member->Visible());
      }
      EXPECT_TRUE(component->Visible());
    }
    return text;
  }

  // Each call makes its own collection, so a geometry made here shares nothing with another one
  // made the same way.
  com_ptr<shapeload::_QMEspToolGeometry> new_geometry() const {
    return platform::com::make_object<QMEspToolGeometries>()->AddToolGeometry(L"T1");
  }

  // Every call writes the same file "shape.geo" in the transfer directory, overwriting the
  // previous text, and expects the load to return 0.
  com_ptr<shapeload::_QMEspToolGeometry> loaded(const std::string& geo_text) {
    const auto geometry = new_geometry();
    write_text(transfer_ / "shape.geo", geo_text);
    EXPECT_EQ(geometry->LoadGeoFile(platform::file::path_to_text(transfer_ / "shape.geo")), 0);
    return geometry;
  }

  com_ptr<host::ITool> tool_;
  com_ptr<host::ICustomProperty> group_;
};

// Consecutive elements with one code make one component, and a change of code starts the next;
// each element is saved as kind, S(start), E(end), and an arc adds M(third point). Kind 1 is a
// line and kind 2 an arc.
TEST_F(ShapePropertiesTest, ALineAndAnArcGoAndComeBack) {
  const auto saved = loaded(geo_line(0, 0, 0, 5, 1) + geo_arc(0, 5, -10, 5, -5, 10, 1) + geo_line(-10, 5, -12, 5, 2));
  ASSERT_EQ(saved->SaveProperties(group_), 0);
  EXPECT_EQ(stored(),
            "Component1/IsCut=1 Component1/Element1=1,S(0.,0.),E(5.,0.) "
            "Component1/Element2=2,S(5.,0.),E(5.,10.),M(10.,5.) "
            "Component2/IsCut=2 Component2/Element1=1,S(0.,10.),E(5.,10.) Component2/Element2=1,S(5.,10.),E(5.,12.)");

  const auto restored = new_geometry();
  EXPECT_EQ(restored->LoadProperties(group_), 0);
  EXPECT_EQ(describe(restored), describe(saved));
  // The second element of the first restored component is the arc; its third point must be the M
  // point that was saved.
  const auto arc = platform::com::com_cast<host::ISimArc>(
      content_of(restored->Components()->Item(_variant_t(1)))->profile()->Item(2));
  EXPECT_EQ(at(*arc->PointAt(3)), "(10,5)") << "the arc runs through the saved third point";
  EXPECT_TRUE(sink_.requests().empty());
}

// The first save writes two components, and the second save writes one from a single element;
// afterwards only that one is left.
TEST_F(ShapePropertiesTest, SavingAgainReplacesTheGroupsContent) {
  loaded(geo_line(0, 1, -1, 1, 1) + geo_line(-1, 1, -2, 1, 3))->SaveProperties(group_);
  loaded(geo_line(0, 3.999999999, -1, 3.999999999, 2))->SaveProperties(group_);
  EXPECT_EQ(stored(),
            "Component1/IsCut=2 Component1/Element1=1,S(0.,0.),E(4.,0.) Component1/Element2=1,S(4.,0.),E(4.,1.)")
      << "3.999999999 is written as 4.";
  const auto restored = new_geometry();
  restored->LoadProperties(group_);
  // The describe text is "code: elements", and components are separated by " | ".
  EXPECT_EQ(describe(restored), "2: L(0,0)-(4,0) L(4,0)-(4,1)");
}

// A DXF circle on layer NOCUT is saved with kind 3, with S and E at the same point and M at the
// centre, and comes back as C(centre)radius.
TEST_F(ShapePropertiesTest, ACircleIsKeptAsACircle) {
  const auto saved = new_geometry();
  write_text(transfer_ / "shape.dxf", dxf_shape_text().circle("NOCUT", -5, 0, 1.5).text());
  ASSERT_EQ(saved->LoadDxfFile(platform::file::path_to_text(transfer_ / "shape.dxf")), 0);
  ASSERT_EQ(saved->SaveProperties(group_), 0);
  EXPECT_EQ(stored(), "Component1/IsCut=3 Component1/Element1=3,S(1.5,5.),E(1.5,5.),M(0.,5.)");
  const auto restored = new_geometry();
  EXPECT_EQ(restored->LoadProperties(group_), 0);
  EXPECT_EQ(describe(restored), "3: C(0,5)1.5");
  EXPECT_TRUE(sink_.requests().empty());
}

// Only Component3 and Component4 yield components: Component1 is no group, and "component2" with a
// lower-case c yields nothing, although its element is valid. In Component3, the text Element6
// shows that spaces and lower-case s and e are accepted, and that the unreadable E(a,b) ends at
// (0,0). The long Element7 and the member "Other" add nothing.
TEST_F(ShapePropertiesTest, GroupsWrittenByAnotherHand) {
  using members = std::vector<std::tuple<std::wstring, long, _variant_t>>;
  AddComponent(L"Component1", host::property_text, {});
  AddComponent(L"component2", host::property_group, {{L"Element1", host::property_text, L"1,S(0,0),E(1,0)"}});
  AddComponent(L"Component3", host::property_group,
               members{{L"Element1", host::property_text, L"1,S(0,0),E(0,1)"},
                       {L"Element2", host::property_text, L"1,S(0,1)"},
                       {L"Element3", host::property_text, L"invalid"},
                       {L"Element4", host::property_text, L"3,S(0,1),E(0,2)"},
                       {L"Element5", host::property_text, L"2,S(0,1),E(0,2)"},
                       {L"Element6", host::property_text, L" 1 , s ( 0 , 2 ) , e(a,b)"},
                       {L"Element7", host::property_long, 5},
                       {L"Other", host::property_text, L"1,S(9,9),E(8,8)"}});
  AddComponent(
      L"Component4", host::property_group,
      members{{L"IsCut", host::property_long, 2}, {L"Element1", host::property_text, L"2,S(0,0),E(2,0),M(1,0)"}});

  const auto geometry = new_geometry();
  // Component4's arc runs through (0,0), (1,0) and (2,0), three points on one line; it becomes
  // L(0,0)-(2,0), and that replacement is what the returned code reports.
  EXPECT_EQ(geometry->LoadProperties(group_), load_result::properties_arc_replaced);
  EXPECT_EQ(describe(geometry), "3: L(0,0)-(0,1) L(0,2)-(0,0) | 2: L(0,0)-(2,0)")
      << "no IsCut leaves the code 3; an arc through points on one line becomes a line";
  // One box is shown for each text that cannot be read; these are the only three boxes expected.
  EXPECT_EQ(boxes(), (std::vector<std::string>{"No Points  ElementStr=S(0,1)", "No Points  ElementStr=invalid",
                                               "Invalid Elementtype"}));
  for (const auto& box : sink_.requests()) {
    EXPECT_EQ(box.caption, L"QMEspritGetShape");
    EXPECT_EQ(box.style, platform::window::MB_OK);
  }
}

TEST_F(ShapePropertiesTest, AGroupWithoutUsableComponentsLeavesTheGeometryAsItWas) {
  const auto geometry = loaded(geo_line(0, 1, -1, 1, 1));
  const std::string loaded = describe(geometry);
  EXPECT_EQ(geometry->LoadProperties(group_), 0) << "an empty group";
  // A component with an IsCut and no element, and a component whose only element is bad, read no
  // component, so the earlier shape is kept and 0 is returned.
  AddComponent(L"Component1", host::property_group, {{L"IsCut", host::property_long, 1}});
  AddComponent(L"Component2", host::property_group, {{L"Element1", host::property_text, L"bad"}});
  EXPECT_EQ(geometry->LoadProperties(group_), 0);
  EXPECT_EQ(describe(geometry), loaded);
  EXPECT_EQ(boxes(), std::vector<std::string>{"No Points  ElementStr=bad"});
}

}  // namespace
}  // namespace shapeload::testing
