// Custom properties of tools and documents, and groups of them.
#include <gtest/gtest.h>

#include "host/testing/host_fixture.h"
#include "host/tests/host_test_support.h"

namespace host {
namespace {

using testing::error_of;

// Each test gets a fresh host with a new document holding one tool of style 155 named "T #1", and
// properties_ is that tool's custom-property collection, so every test starts from an empty list.
class CustomPropertiesTest : public ::testing::Test {
 protected:
  CustomPropertiesTest() {
    host_.new_document();
    properties_ = host_.add_tool(155, L"T #1")->CustomProperties();
  }
  testing::host_fixture host_;
  com_ptr<ICustomProperties> properties_;
};

TEST_F(CustomPropertiesTest, ValuesTakeTheTypeOfTheirProperty) {
  // One row per property type: what is handed to Add and what Value must give back after
  // conversion to that type.
  struct test_case {
    const wchar_t* name;
    long type;
    _variant_t given;
    _variant_t stored;
  };
  // Text is parsed into numbers ("16" becomes 16, "-0.5" becomes -0.5), a number becomes text (7
  // becomes "7"), and an empty value becomes 0 for a whole number or "" for text.
  const test_case cases[] = {
      {L"Whole", property_long, _variant_t(L"16"), _variant_t::of_i4(16)},
      {L"WholeEmpty", property_long, _variant_t(), _variant_t::of_i4(0)},
      {L"Real", property_double, _variant_t(12.5), _variant_t(12.5)},
      {L"RealFromText", property_double, _variant_t(L"-0.5"), _variant_t(-0.5)},
      {L"Text", property_text, _variant_t(7), _variant_t(L"7")},
      {L"TextEmpty", property_text, _variant_t(), _variant_t(L"")},
  };
  for (const auto& c : cases) {
    const auto p = properties_->Add(c.name, c.name, c.type, c.given);
    EXPECT_EQ(p->Value(), c.stored) << c.name;
    // Add never takes a visibility, so a new property starts hidden.
    EXPECT_FALSE(p->Visible()) << c.name;
  }
  // Lookup by name ignores case: "whole" finds the property added as "Whole".
  const auto whole = properties_->Item(L"whole");
  // "abc" cannot become a whole number, so the setter fails with DISP_E_TYPEMISMATCH and the
  // stored 16 stays.
  EXPECT_EQ(error_of([&] { whole->Value(_variant_t(L"abc")); }), platform::DISP_E_TYPEMISMATCH);
  EXPECT_EQ(whole->Value(), _variant_t::of_i4(16)) << "a refused value leaves the old one";
}

TEST_F(CustomPropertiesTest, NamesAreUniqueAndTypesKnown) {
  properties_->Add(L"OldOrientation", L"OldOrientation", property_long);
  // A name that differs only in case counts as taken, so it is refused with E_INVALIDARG.
  EXPECT_EQ(error_of([&] { properties_->Add(L"oldorientation", L"x", property_long); }), platform::E_INVALIDARG);
  EXPECT_EQ(error_of([&] { properties_->Add(L"", L"x", property_long); }), platform::E_INVALIDARG);
  // 4 is not one of the known property types, so Add refuses it.
  EXPECT_EQ(error_of([&] { properties_->Add(L"Bad", L"x", 4); }), platform::E_INVALIDARG);
  // Add checks the value against the type before keeping anything, so the Count of 1 below shows
  // that none of the refused Adds left an entry.
  EXPECT_EQ(error_of([&] { properties_->Add(L"Bad", L"x", property_long, _variant_t(L"x")); }),
            platform::DISP_E_TYPEMISMATCH);
  EXPECT_EQ(properties_->Count(), 1);
  EXPECT_EQ(error_of([&] { properties_->Item(L"Missing"); }), platform::DISP_E_BADINDEX);
  // Indexes start at 1, so with one entry, index 2 is out of range.
  EXPECT_EQ(error_of([&] { properties_->Remove(2); }), platform::DISP_E_BADINDEX);
  // Remove by name ignores case, like Item.
  properties_->Remove(L"OLDORIENTATION");
  EXPECT_EQ(properties_->Count(), 0);
}

// A property of type property_group is also a collection. Children added through that interface
// are the same ones its Properties() returns, so the chain of lookups below finds them.
TEST_F(CustomPropertiesTest, AGroupIsACollectionOfItsOwn) {
  const auto group = properties_->Add(L"QuillmarkGeometry", L"QuillmarkGeometry", property_group);
  group->Visible(true);
  const auto as_collection = group.query<ICustomProperties>();
  ASSERT_TRUE(as_collection) << "a group answers for the collection interface";
  const auto component = as_collection->Add(L"Component1", L"Component1", property_group);
  component->Properties()->Add(L"IsCut", L"IsCut", property_long, _variant_t(1));
  component->Properties()->Add(L"Element1", L"Element1", property_text, _variant_t(L"1,S(0.,5.),E(12.25,5.)"));
  EXPECT_EQ(properties_->Item(L"QuillmarkGeometry")->Properties()->Item(1)->Properties()->Item(L"Element1")->Value(),
            _variant_t(L"1,S(0.,5.),E(12.25,5.)"));
  // A group holds children, not a value, so setting one is refused.
  EXPECT_EQ(error_of([&] { group->Value(_variant_t(1)); }), platform::E_INVALIDARG);
  const auto plain = as_collection->Item(1)->Properties()->Item(L"IsCut");
  EXPECT_FALSE(plain.query<ICustomProperties>()) << "only groups are collections";
  // On a plain property, Properties() fails with E_NOINTERFACE instead of returning an empty list.
  EXPECT_EQ(error_of([&] { plain->Properties(); }), platform::E_NOINTERFACE);
  // Late-bound, a group is reached like any collection.
  EXPECT_EQ(platform::com::invoke(group.get(), L"Count"), _variant_t::of_i4(1));
}

TEST_F(CustomPropertiesTest, DocumentsHaveCustomPropertiesToo) {
  const auto document_properties = host_.document()->CustomProperties();
  document_properties->Add(L"KBM_StandardName", L"KBM_StandardName", property_text, _variant_t(L"None"));
  EXPECT_EQ(document_properties->Item(L"KBM_StandardName")->Value(), _variant_t(L"None"));
}

// Each caption is checked in memory and again after a save and reopen. The cases cover a caption
// equal to the name, a different one, an empty one, and one that differs from the name only in
// case.
TEST_F(CustomPropertiesTest, EachPropertyKeepsItsOwnCaption) {
  // The caption that is the name is held once; any other is kept as given.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"ToolShiftXSave", L"ToolShiftXSave"}, {L"Shift", L"Shift X (saved)"}, {L"NoCaption", L""}, {L"Case", L"case"}};
  for (const auto& [name, caption] : cases) properties_->Add(name, caption, property_double, _variant_t(1.5));
  const auto document = host_.save_and_reopen(L"captions.json");
  const auto reopened = document->Tools()->Item(1)->CustomProperties();
  for (const auto& [name, caption] : cases) {
    EXPECT_EQ(properties_->Item(_variant_t(name))->Caption(), caption) << name;
    EXPECT_EQ(reopened->Item(_variant_t(name))->Caption(), caption) << name << " reopened";
  }
}

}  // namespace
}  // namespace host
