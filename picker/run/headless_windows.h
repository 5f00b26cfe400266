#pragma once
// The picker's windows where none can be shown (no display, QM_HEADLESS): the main window exists
// only in memory, so a start with a mode still runs its action, and every picker it would open
// counts as cancelled, which the application log notes.
#include <map>
#include <string>

#include "picker/presenters/main_presenter.h"
#include "platform/window/modal_kit.h"

namespace qmte {

class headless_main_view final : public main_view {
 public:
  void set_group_texts(action_group, const std::wstring&, const std::wstring&) override {}
  std::wstring typed_text(action_group group) const override;
  void set_typed_text(action_group group, const std::wstring& text) override { typed_[group] = text; }
  void arrange_groups(const std::vector<action_group>&, bool) override {}
  void close(int) override {}

 private:
  std::map<action_group, std::wstring> typed_;
};

// The modal window kit of a run without a display.
platform::window::headless_modal_kit headless_windows();

}  // namespace qmte
