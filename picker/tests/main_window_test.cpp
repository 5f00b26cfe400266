// The main window's widgets wired to its presenter: the groups StartMode and ShowButtons leave, a
// typed number confirmed with Enter, a picker opened by a button, and a cancel.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "picker/tests/view_test_support.h"
#include "picker/views/main_window.h"
#include "picker/views/tool_rows.h"
#include "picker/views/tool_search_dialog.h"

namespace qmte::testing {
namespace {

using views::main_window;
constexpr const char* port = "/opt/quillmark/QM-Esprit-Interface";

class MainWindowView : public view_test {
 protected:
  MainWindowView() {
    settings_.PortName = port;
    settings_.StartMode = "TLM";
  }
  main_window& open() {
    view_ = std::make_unique<main_window>(presenter_);
    presenter_.attach(*view_);
    presenter_.initialize();
    return *view_;
  }
  // Runs the window until it closes, with the user's actions once it shows; a window still open
  // after five seconds is closed with -1.
  int run(main_window& window, const std::function<void()>& user) {
    QTimer::singleShot(0, &window, user);
    QTimer::singleShot(5000, &window, [&window] { window.close(-1); });
    return window.exec();
  }
  std::vector<platform::process::argument_vector> started() const {
    std::vector<platform::process::argument_vector> all;
    for (const auto& request : runner_.requests()) all.push_back(request.argv);
    return all;
  }

  main_presenter presenter_{settings_, db_, kit_, qmdb::number_format{}};
  std::unique_ptr<main_window> view_;
};

TEST_F(MainWindowView, StartModeAndShowButtonsLeaveTheirGroups) {
  struct test_case {
    std::string start_mode;
    bool show_buttons;
    std::vector<action_group> shown;
  };
  const test_case cases[] = {
      {"TLM", true, {action_group::tool, action_group::tool_list, action_group::machine}},
      {"L", true, {action_group::tool_list}},
      {"MT", false, {action_group::tool, action_group::machine}},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.start_mode);
    settings_.StartMode = c.start_mode;
    settings_.ShowButtons = c.show_buttons;
    main_window& window = open();
    window.show();
    settle();
    int group_width = 0;
    for (action_group group : action_groups) {
      const bool shown = std::find(c.shown.begin(), c.shown.end(), group) != c.shown.end();
      EXPECT_EQ(window.group_box(group)->isVisible(), shown);
      EXPECT_EQ(window.button(group)->isVisible(), shown && c.show_buttons);
      group_width = window.group_box(group)->width();
    }
    // The window is as wide as the groups it shows, and no higher than they are.
    EXPECT_GE(window.width(), group_width * static_cast<int>(c.shown.size()));
    EXPECT_LT(window.width(), group_width * static_cast<int>(c.shown.size() + 1));
    EXPECT_LT(window.height(), window.group_box(c.shown.front())->height() + 20);
  }
  EXPECT_EQ(open().group_box(action_group::tool)->title(), QStringLiteral("Tool Assembly"));
}

TEST_F(MainWindowView, EnterInANumberFieldPressesItsGroupsButton) {
  main_window& window = open();
  const int code = run(window, [&] {
    QLineEdit* edit = window.number_edit(action_group::tool_list);
    edit->setFocus();
    type(edit, QStringLiteral("2"));
    EXPECT_TRUE(window.button(action_group::tool_list)->isDefault());
    QTest::keyClick(edit, Qt::Key_Return);
  });
  EXPECT_EQ(code, 2);
  EXPECT_EQ(started(), (std::vector<platform::process::argument_vector>{{port, "/L", "2"}}));
  EXPECT_FALSE(window.isVisible());
}

// Return on a focused group button presses that button, not the button of the group typed in
// last: with nothing typed in its own group, it opens the group's picker.
TEST_F(MainWindowView, ReturnOnAFocusedButtonPressesIt) {
  main_window& window = open();
  const int code = run(window, [&] {
    type(window.number_edit(action_group::tool_list), QStringLiteral("2"));
    QPushButton* machines = window.button(action_group::machine);
    EXPECT_EQ(platform::window::pressed_by_key(window, *machines, Qt::Key_Return),
              std::vector<QAbstractButton*>{machines});
    EXPECT_EQ(kit_.opened(), 1) << "the machine picker, cancelled";
    window.close(-1);
  });
  EXPECT_EQ(code, -1);
  EXPECT_TRUE(started().empty());
}

TEST_F(MainWindowView, AButtonOpensTheToolSearchWhoseToolIsExported) {
  kit_.then([](QDialog& dialog) {
    auto& search = dynamic_cast<views::tool_search_dialog&>(dialog);
    dialog.grab();  // paints, so the rows on screen are read
    click_index(search.list(), search.rows()->index(0, 4));
    click(search.ok_button());
  });
  main_window& window = open();
  const int code = run(window, [&] {
    type(window.number_edit(action_group::tool), QStringLiteral("424242"));
    click(window.button(action_group::tool));
  });
  EXPECT_EQ(kit_.opened(), 1);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(started(), (std::vector<platform::process::argument_vector>{{port, "/T", "2003"}}));
}

TEST_F(MainWindowView, EscapeClosesTheWindowWithoutAnAction) {
  main_window& window = open();
  EXPECT_EQ(run(window, [&] { QTest::keyClick(&window, Qt::Key_Escape); }), 2);
  EXPECT_TRUE(started().empty());
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace qmte::testing
