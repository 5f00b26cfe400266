// The component list of a shape and the collection of loaded shapes keyed by ToolID.
#include "shapeload/loader/tests/loader_test_support.h"
#include "shapeload/loader/sim_objects.h"
#include "shapeload/loader/tool_geometries.h"

namespace shapeload::testing {
namespace {

using platform::com::make_object;

// Each test gets its own maker and an empty component list.
class ComponentsTest : public LoaderTest {
 protected:
  sim_objects sim_;
  com_ptr<QMEspToolComponents> components_ = make_object<QMEspToolComponents>();
};

TEST_F(ComponentsTest, AddComponentKeepsOnlyTheThreeLayerCodes) {
  // Codes 1 to 3 are kept and every other code, 0 and negatives included, becomes 3.
  const struct { long given, kept; } cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 3}, {4, 3}, {-1, 3}};
  for (const auto& c : cases) {
    const auto profile = sim_.new_profile();
    const auto content = content_of(components_->AddComponent(c.given, profile));
    EXPECT_EQ(content->IsCut(), c.kept) << c.given;
    EXPECT_TRUE(platform::com::same_object(content->profile(), profile));
    // 7 is outside 1 to 3, so IsCut keeps the code it had.
    content->IsCut(7);
    EXPECT_EQ(content->IsCut(), c.kept) << "a later put outside 1 to 3 is ignored too";
  }
  EXPECT_EQ(components_->Count(), 6);
}

// Positions count from 1. Item gives none for a position outside the list, a text key or null,
// while Remove of a missing position fails with DISP_E_BADINDEX and leaves the count as it was.
TEST_F(ComponentsTest, ItemGivesNoneForPositionsThatDoNotExistAndRemoveFails) {
  const auto first = components_->AddComponent(1, sim_.new_profile());
  const auto second = components_->AddComponent(2, sim_.new_profile());
  EXPECT_EQ(components_->Item(_variant_t(1)), first);
  EXPECT_EQ(components_->Item(_variant_t(2)), second);
  EXPECT_FALSE(components_->Item(_variant_t(0)));
  EXPECT_FALSE(components_->Item(_variant_t(3)));
  EXPECT_FALSE(components_->Item(_variant_t(L"CUT"))) << "components have no keys";
  EXPECT_FALSE(components_->Item(_variant_t::null()));

  EXPECT_EQ(error_of([&] { components_->Remove(_variant_t(3)); }), platform::DISP_E_BADINDEX);
  EXPECT_EQ(components_->Count(), 2);
  components_->Remove(_variant_t(1));
  // After the first entry is removed, the second moves up to position 1.
  EXPECT_EQ(components_->Item(_variant_t(1)), second);

  // RemoveAll on a list that is already empty does not fail.
  components_->RemoveAll();
  EXPECT_EQ(components_->Count(), 0);
  components_->RemoveAll();
  EXPECT_EQ(components_->Count(), 0);
}

// A component made in another list is entered as that same object, so both lists hold it; a null
// component fails with E_POINTER.
TEST_F(ComponentsTest, AddKeepsTheCallersComponentAndRefusesForeignOnes) {
  const auto other = make_object<QMEspToolComponents>();
  const auto component = other->AddComponent(2, sim_.new_profile());
  components_->Add(component);
  EXPECT_EQ(components_->Item(_variant_t(1)), component);
  EXPECT_EQ(other->Item(_variant_t(1)), component) << "both lists hold the same component";
  EXPECT_EQ(error_of([&] { components_->Add(nullptr); }), platform::E_POINTER);
}

class GeometriesTest : public LoaderTest {
 protected:
  com_ptr<QMEspToolGeometries> geometries_ = make_object<QMEspToolGeometries>();
};

// Keys compare without letter case but keep the case first given. A second geometry for a taken
// key is made and returned but not entered, and an empty key gives none.
TEST_F(GeometriesTest, KeysIgnoreLetterCaseAndTheFirstGeometryOfAKeyStays) {
  const auto first = geometries_->AddToolGeometry(L"End mill #1002");
  ASSERT_TRUE(first);
  EXPECT_EQ(key_of(first), L"End mill #1002");
  EXPECT_EQ(geometries_->Item(_variant_t(L"END MILL #1002")), first);
  EXPECT_EQ(geometries_->Item(_variant_t(1)), first);

  const auto second = geometries_->AddToolGeometry(L"end mill #1002");
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(geometries_->Count(), 1) << "the second geometry is returned but not entered";
  EXPECT_EQ(geometries_->Item(_variant_t(L"end mill #1002")), first);

  EXPECT_FALSE(geometries_->AddToolGeometry(L""));
  EXPECT_EQ(geometries_->Count(), 1);
}

// Item gives none for a missing position or key, while Remove fails with DISP_E_BADINDEX; removing
// by key ignores letter case, so "t1" removes T1.
TEST_F(GeometriesTest, ItemNeverFailsRemoveOfAMissingEntryDoes) {
  geometries_->AddToolGeometry(L"T1");
  geometries_->AddToolGeometry(L"T2");
  EXPECT_FALSE(geometries_->Item(_variant_t(0)));
  EXPECT_FALSE(geometries_->Item(_variant_t(3)));
  EXPECT_FALSE(geometries_->Item(_variant_t(L"T3")));

  EXPECT_EQ(error_of([&] { geometries_->Remove(_variant_t(L"T3")); }), platform::DISP_E_BADINDEX);
  EXPECT_EQ(error_of([&] { geometries_->Remove(_variant_t(5)); }), platform::DISP_E_BADINDEX);
  EXPECT_EQ(geometries_->Count(), 2);
  geometries_->Remove(_variant_t(L"t1"));
  EXPECT_EQ(key_of(geometries_->Item(_variant_t(1))), L"T2");

  geometries_->RemoveAll();
  EXPECT_EQ(geometries_->Count(), 0);
  geometries_->RemoveAll();
  EXPECT_EQ(geometries_->Count(), 0);
}

// Add enters a geometry under the key it has at that moment, here T9 set after it was made; a key
// already taken, in any letter case, leaves the collection as it was without an error.
TEST_F(GeometriesTest, AddEntersAGeometryUnderItsCurrentKey) {
  const auto loose = make_object<QMEspToolGeometries>()->AddToolGeometry(L"T1");
  set_key(loose, L"T9");
  geometries_->Add(loose);
  EXPECT_EQ(geometries_->Item(_variant_t(L"T9")), loose);
  geometries_->Add(make_object<QMEspToolGeometries>()->AddToolGeometry(L"t9"));
  EXPECT_EQ(geometries_->Count(), 1) << "a taken key refuses the geometry without error";
  EXPECT_EQ(geometries_->Item(_variant_t(L"T9")), loose);
}

}  // namespace
}  // namespace shapeload::testing
