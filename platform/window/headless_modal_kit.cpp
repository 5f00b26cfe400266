/*
 * Ends every window and the file dialog as cancelled, with a note, since nothing can be shown.
 */
#include "platform/window/message_box.h"
#include "platform/window/modal_kit.h"

namespace platform::window {
namespace {

std::string not_shown(const std::string& window, const std::string& waiting_for = {}) {
  std::string note = "the " + window + " is not shown and counts as cancelled";
  return waiting_for.empty() ? note : note + ": " + waiting_for;
}

}  // namespace

int headless_modal_kit::run(modal_presenter& presenter) {
  if (in_memory_.find(presenter)) {
    // Held until run returns, so the presenter's start and cancel act on a live view.
    const std::shared_ptr<void> view = in_memory_.make(presenter);
    // A start that already ended the window gets no note.
    if (!presenter.start()) return IDCANCEL;
    note_(not_shown(presenter.window_name(), presenter.waiting_for()));
    presenter.cancel();
    return IDCANCEL;
  }
  // A presenter without an in-memory view is never started.
  note_(not_shown(presenter.window_name()));
  return IDCANCEL;
}

std::optional<std::filesystem::path> headless_modal_kit::choose_file_to_open(const open_file_request&) {
  note_(not_shown("file dialog"));
  return std::nullopt;
}

}  // namespace platform::window
