/*
 * Builds the modal kit for a run without a display. Its notes go to the application log after "No
 * display: ", and the main presenter gets an in-memory view.
 */
#include "picker/run/headless_windows.h"

#include "picker/core/log_channels.h"

namespace qmte {

std::wstring headless_main_view::typed_text(action_group group) const {
  const auto found = typed_.find(group);
  return found == typed_.end() ? std::wstring() : found->second;
}

platform::window::headless_modal_kit headless_windows() {
  platform::window::headless_modal_kit kit([](const std::string& note) {
    if (auto line = AppLog().line()) line << "No display: " << note;
  });
  kit.keep_in_memory<main_presenter, headless_main_view>();
  return kit;
}

}  // namespace qmte
