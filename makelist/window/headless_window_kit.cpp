/*
 * Runs the main presenter against an in-memory view when there is no display, and refuses the file
 * dialog. Activation alone may end the window, as quiet mode pressing OK does. Otherwise nothing
 * could answer the window, so the run is cancelled and the program ends. Each refusal is reported
 * on standard error.
 */
#include <iostream>
#include <map>

#include "makelist/window/window_kit.h"
#include "platform/text/text.h"

namespace makelist {
namespace {

// The window in memory: it keeps what the presenter shows, so quiet mode reads the fields.
class headless_main_view final : public main_view {
 public:
  void set_caption(const std::wstring&) override {}
  void set_label(window_field, const std::wstring&) override {}
  void set_entries(window_field, const std::vector<std::wstring>&) override {}
  // Only texts are kept, because the presenter reads back only field texts; a field never set
  // reads as empty.
  void set_text(window_field field, const std::wstring& text) override { texts_[field] = text; }
  std::wstring text(window_field field) const override {
    const auto found = texts_.find(field);
    return found == texts_.end() ? std::wstring() : found->second;
  }
  void set_material_info(const std::wstring&) override {}
  void set_version_info(const std::wstring&) override {}
  void close() override {}

 private:
  std::map<window_field, std::wstring> texts_;
};

void say_not_shown(const char* what) {
  std::cerr << "QM-MakeList: no display: the " << what << " is not shown and counts as cancelled" << std::endl;
}

}  // namespace

window_end headless_window_kit::run_main_window(main_presenter& presenter) {
  headless_main_view view;
  presenter.attach(view);
  presenter.activate();
  if (const auto end = presenter.end()) return *end;
  say_not_shown("main window");
  // Cancelling notes the cancelled outcome in the program state before the end is returned.
  presenter.on_cancel();
  return window_end::program_ends;
}

std::optional<std::filesystem::path> headless_window_kit::ShowOpenDialog(const open_file_request&) {
  say_not_shown("file dialog");
  return std::nullopt;
}

}  // namespace makelist
