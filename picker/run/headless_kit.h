#pragma once
// The window kit where no window can be shown (no display, QM_HEADLESS): the main window exists
// only in memory, so a start with a mode still runs its action, and every picker it would open
// counts as cancelled.
#include <map>
#include <string>

#include "picker/presenters/dialog_kit.h"
#include "picker/presenters/main_presenter.h"

namespace qmte {

class headless_main_view final : public main_view {
 public:
  void set_group_texts(action_group, const std::wstring&, const std::wstring&) override {}
  std::wstring typed_text(action_group group) const override;
  void set_typed_text(action_group group, const std::wstring& text) override { typed_[group] = text; }
  void arrange_groups(const std::vector<action_group>&, bool) override {}
  // Nothing to wait for: a window nobody sees ends at once.
  int run() override { return code_; }
  void close(int code) override { code_ = code; }

 private:
  std::map<action_group, std::wstring> typed_;
  int code_ = 0;
};

class headless_dialog_kit final : public dialog_kit {
 public:
  bool can_show_windows() const override { return false; }
  std::unique_ptr<main_view> create_main_view(main_presenter&) override {
    return std::make_unique<headless_main_view>();
  }
  int run_tool_search(tool_search_presenter&) override;
  int run_list_picker(list_picker_presenter& presenter) override;
  int run_class_selector(class_selector_presenter&) override;
};

}  // namespace qmte
