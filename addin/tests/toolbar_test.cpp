// The toolbar's position: restored from the registry by its docking code, and saved again.
#include "addin/connect/toolbar_position.h"

#include <gtest/gtest.h>

#include <optional>

#include "addin/registry/registry_helpers.h"
#include "addin/tests/addin_test_support.h"
#include "platform/registry/registry.h"

namespace addin {
namespace {

using platform::_variant_t;

// Each test gets the host and the message-box recorder of addin_environment; name_ is used both
// for the toolbar and for its registry key.
class ToolbarPosition : public ::testing::Test, protected testing::addin_environment {
 protected:
  // A new toolbar as the host places it (floating at 0, 0, visible), moved to where a test wants it.
  host::com_ptr<host::IToolbar> make_toolbar(long docking, long left, long top, bool visible = true) {
    const auto toolbar = host_.application()->Toolbars()->Add(name_);
    toolbar->DockingPosition(docking);
    toolbar->Left(left);
    toolbar->Top(top);
    toolbar->Visible(visible);
    return toolbar;
  }
  void save(const wchar_t* value, const std::optional<std::wstring>& text) {
    // A value with no text is left out of the registry, so a row with nullopt tests a missing
    // value rather than an empty one.
    if (text) Registry::SaveValue(1, mToolBar::toolbar_key(name_), value, *text);
  }

  const std::wstring name_ = L"QMEsprit";
};

TEST_F(ToolbarPosition, RestoredByTheSavedDockingCode) {
  struct row {
    const char* what;
    std::optional<std::wstring> code, left, top;
    long docking, expected_left, expected_top;
    bool visible;
  };
  using t = std::wstring;
  // Each row starts from a toolbar docked at 3 on 7, 8. Code 1 with 120 and 40 gives docking 1,
  // left 120 and top 40 + 10 = 50. In the last row, 12.5 rounds to 12, and 12.5 + 10 = 22.5 rounds
  // to 22.
  const row rows[] = {
      {"first start: nothing saved", std::nullopt, std::nullopt, std::nullopt, 3, 7, 8, true},
      {"code 0 places it without docking", t(L"0"), t(L"44"), t(L"33"), 3, 44, 33, true},
      {"code 1: top moved by 10", t(L"1"), t(L"120"), t(L"40"), 1, 120, 50, true},
      {"code 2: left moved by 10", t(L"2"), t(L"120"), t(L"40"), 2, 130, 40, true},
      {"code 3 as code 2", t(L"3"), t(L"120"), t(L"40"), 3, 130, 40, true},
      {"code 4: top moved by 10", t(L"4"), t(L"120"), t(L"40"), 4, 120, 50, true},
      {"code 7: left as the host made it", t(L"7"), t(L"120"), t(L"40"), 3, 7, 8, false},
      {"a code that is no number counts as 0", t(L"top"), t(L"120"), t(L"40"), 3, 120, 40, true},
      {"a coordinate that is no number stays", t(L"1"), t(L"left"), t(L""), 1, 7, 8, true},
      {"halves round to even after adding 10", t(L"1"), t(L"12.5"), t(L"12.5"), 1, 12, 22, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // On the first row there is no toolbar yet; error_of keeps that failure from ending the test.
    testing::error_of([&] { host_.application()->Toolbars()->Remove(_variant_t(name_)); });  // the last row's
    // The key goes with each row, so a value saved by the row before cannot leak into this one.
    platform::registry::delete_key(platform::registry::hive_id::current_user,
                                   std::wstring_view(mToolBar::toolbar_key(name_)));
    save(L"tbPosition", r.code);
    save(L"tbLeft", r.left);
    save(L"tbTop", r.top);
    const auto toolbar = make_toolbar(3, 7, 8, r.visible);
    mToolBar::RestoreToolbarPosition(toolbar, name_);
    EXPECT_EQ(toolbar->DockingPosition(), r.docking);
    EXPECT_EQ(toolbar->Left(), r.expected_left);
    EXPECT_EQ(toolbar->Top(), r.expected_top);
    EXPECT_EQ(toolbar->Visible(), r.visible);
  }
  // Neither missing nor unreadable texts raise a message box.
  EXPECT_TRUE(boxes_.requests().empty());
}

TEST_F(ToolbarPosition, SavedAsDecimalTexts) {
  const auto toolbar = make_toolbar(4, -15, 980);
  mToolBar::SaveToolbarPosition(toolbar, name_);
  // Negative and multi-digit values come back as the same decimal texts.
  EXPECT_EQ(Registry::QueryValue(1, mToolBar::toolbar_key(name_), L"tbLeft"), L"-15");
  EXPECT_EQ(Registry::QueryValue(1, mToolBar::toolbar_key(name_), L"tbTop"), L"980");
  EXPECT_EQ(Registry::QueryValue(1, mToolBar::toolbar_key(name_), L"tbPosition"), L"4");

  // Without a toolbar nothing is written.
  mToolBar::SaveToolbarPosition(nullptr, L"Other");
  // A null toolbar leaves the value unread as empty text, and the key itself must not open: a
  // nonzero result means it was never created.
  EXPECT_EQ(Registry::QueryValue(1, mToolBar::toolbar_key(L"Other"), L"tbLeft"), L"");
  platform::registry::key_handle key;
  EXPECT_NE(platform::registry::open_key(platform::registry::hive_id::current_user,
                                         std::wstring_view(mToolBar::toolbar_key(L"Other")),
                                         platform::registry::KEY_READ, key),
            0u);
}

}  // namespace
}  // namespace addin
