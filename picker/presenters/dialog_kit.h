#pragma once
// The window kit as the presenters see it. A presenter never creates a window: it asks the kit for
// its view or for a modal child dialog, and the kit binds a view to the child's presenter, calls the
// presenter's initialize(), and runs the dialog until the presenter ends it. Tests use a kit that
// plays the user instead of showing windows.
#include <memory>

namespace qmte {

class main_presenter;
class main_view;
class tool_search_presenter;
class list_picker_presenter;
class class_selector_presenter;

class dialog_kit {
 public:
  virtual ~dialog_kit() = default;

  // Whether dialogs can appear on a screen at all.
  virtual bool can_show_windows() const = 0;

  // The main window's view over the presenter, created but not shown; the caller attaches it.
  virtual std::unique_ptr<main_view> create_main_view(main_presenter& presenter) = 0;

  // Each runs its dialog modally and returns how it ended (IDOK or IDCANCEL).
  virtual int run_tool_search(tool_search_presenter& presenter) = 0;
  virtual int run_list_picker(list_picker_presenter& presenter) = 0;
  virtual int run_class_selector(class_selector_presenter& presenter) = 0;
};

}  // namespace qmte
