// The modal window kit: which view a presenter gets, when its window shows, and what a run without
// a display does with it.
#include "platform/window/modal_kit.h"

#include <QDialog>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/window/application_guard.h"
#include "platform/window/message_box.h"
#include "platform/window/played_modal_kit.h"
#include "platform/window/tests/offscreen.h"

namespace platform::window {
namespace {

class test_view {
 public:
  virtual ~test_view() = default;
  virtual void closed() {}
};

// A presenter that records what the kit does with it; `ends_at_start` is a window that does its
// work at its start (a start with a mode, quiet mode), `waiting` what it waits for when it does not.
class test_presenter : public modal_presenter {
 public:
  explicit test_presenter(bool ends_at_start, std::string waiting = {})
      : ends_at_start_(ends_at_start), waiting_(std::move(waiting)) {}
  void attach(test_view& view) {
    view_ = &view;
    steps.push_back("attach");
  }
  bool start() override {
    steps.push_back(view_ ? "start" : "start without a view");
    return !ends_at_start_;
  }
  void cancel() override {
    steps.push_back("cancel");
    view_->closed();
  }
  std::string window_name() const override { return "test window"; }
  std::string waiting_for() const override { return waiting_; }

  std::vector<std::string> steps;

 private:
  bool ends_at_start_;
  std::string waiting_;
  test_view* view_ = nullptr;
};

class other_presenter : public test_presenter {
 public:
  other_presenter() : test_presenter(false) {}
  std::string window_name() const override { return "other window"; }
};

class memory_view : public test_view {};

class dialog_view : public QDialog, public test_view {
 public:
  dialog_view(test_presenter&, QWidget* owner) : QDialog(owner) {}
};

TEST(HeadlessModalKit, AWindowWithAViewInMemoryStartsAndOnlyAWindowLeftOpenIsCancelled) {
  struct test_case {
    bool ends_at_start;
    std::string waiting;
    std::vector<std::string> steps;
    std::vector<std::string> notes;
  };
  const test_case cases[] = {
      {true, "", {"attach", "start"}, {}},
      {false, "", {"attach", "start", "cancel"}, {"the test window is not shown and counts as cancelled"}},
      {false,
       "the name is empty",
       {"attach", "start", "cancel"},
       {"the test window is not shown and counts as cancelled: the name is empty"}},
  };
  for (const test_case& c : cases) {
    std::vector<std::string> notes;
    headless_modal_kit kit([&](const std::string& note) { notes.push_back(note); });
    kit.keep_in_memory<test_presenter, memory_view>();
    test_presenter presenter(c.ends_at_start, c.waiting);
    EXPECT_FALSE(kit.can_show_windows());
    EXPECT_EQ(kit.run(presenter), IDCANCEL);
    EXPECT_EQ(presenter.steps, c.steps);
    EXPECT_EQ(notes, c.notes);
  }
}

TEST(HeadlessModalKit, AWindowWithoutAViewAndTheFileDialogAreNotShownAtAll) {
  std::vector<std::string> notes;
  headless_modal_kit kit([&](const std::string& note) { notes.push_back(note); });
  kit.keep_in_memory<test_presenter, memory_view>();
  other_presenter other;  // a type of its own, with no view in memory
  EXPECT_EQ(kit.run(other), IDCANCEL);
  EXPECT_TRUE(other.steps.empty());
  EXPECT_EQ(kit.choose_file_to_open({.title = L"Open", .filter = {}, .file_name = {}, .initial_directory = {}}),
            std::nullopt);
  EXPECT_EQ(notes, (std::vector<std::string>{"the other window is not shown and counts as cancelled",
                                             "the file dialog is not shown and counts as cancelled"}));
}

using QtModalKit = offscreen_test;

TEST_F(QtModalKit, ADialogShowsOnlyWhenItsPresenterStaysOpenAndEndsWithItsCode) {
  application_guard application;
  played_modal_kit kit;
  kit.show_with<test_presenter, dialog_view>();
  EXPECT_TRUE(kit.can_show_windows());

  test_presenter ended(true);
  EXPECT_EQ(kit.run(ended), IDCANCEL);
  EXPECT_EQ(kit.opened(), 0);
  EXPECT_EQ(ended.steps, (std::vector<std::string>{"attach", "start"}));

  test_presenter confirmed(false);
  kit.then([](QDialog& dialog) {
    EXPECT_NE(dynamic_cast<dialog_view*>(&dialog), nullptr);
    dialog.done(IDOK);
  });
  EXPECT_EQ(kit.run(confirmed), IDOK);
  test_presenter left_open(false);  // no script: the person's Escape
  EXPECT_EQ(kit.run(left_open), QDialog::Rejected);
  EXPECT_EQ(kit.opened(), 2);

  other_presenter unknown;  // a presenter type the kit has no dialog for is a fault of the program
  EXPECT_THROW(kit.run(unknown), std::logic_error);
}

}  // namespace
}  // namespace platform::window
