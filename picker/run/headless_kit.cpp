/*
 * Every picker this kit is asked to run is only logged and answered with IDCANCEL, so callers take
 * the same path as when a user cancels.
 */
#include "picker/run/headless_kit.h"

#include "picker/core/log_channels.h"
#include "picker/presenters/list_picker_presenter.h"
#include "platform/window/message_box.h"

namespace qmte {
namespace {

int not_shown(const char* dialog) {
  if (auto line = AppLog().line()) line << "No display: the " << dialog << " is not shown and counts as cancelled";
  return platform::window::IDCANCEL;
}

}  // namespace

std::wstring headless_main_view::typed_text(action_group group) const {
  const auto found = typed_.find(group);
  return found == typed_.end() ? std::wstring() : found->second;
}

int headless_dialog_kit::run_tool_search(tool_search_presenter&) { return not_shown("tool search"); }

// The kind only chooses the name in the log: tool lists log as the tool-list picker, every other
// kind as the machine picker.
int headless_dialog_kit::run_list_picker(list_picker_presenter& presenter) {
  return not_shown(presenter.kind() == list_kind::tool_lists ? "tool-list picker" : "machine picker");
}

int headless_dialog_kit::run_class_selector(class_selector_presenter&) { return not_shown("class selector"); }

}  // namespace qmte
