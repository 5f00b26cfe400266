#pragma once
// A window kit that plays the user: each main window gets a recording view and the test's script
// (by default the user presses OK on what the window shows); each file dialog answers with the
// next path the test queued, or is cancelled.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "makelist/window/main_presenter.h"
#include "platform/window/message_box.h"
#include "platform/window/modal_kit.h"

namespace makelist::testing {

class recording_main_view : public main_view {
 public:
  void set_caption(const std::wstring& text) override { caption = text; }
  void set_label(window_field field, const std::wstring& text) override { labels[field] = text; }
  void set_entries(window_field field, const std::vector<std::wstring>& list) override { entries[field] = list; }
  void set_text(window_field field, const std::wstring& text) override { texts[field] = text; }
  std::wstring text(window_field field) const override {
    const auto found = texts.find(field);
    return found == texts.end() ? std::wstring() : found->second;
  }
  void set_material_info(const std::wstring& text) override { material_info = text; }
  void set_version_info(const std::wstring& text) override { version_info = text; }
  void close() override { closed = true; }

  std::wstring caption, material_info, version_info;
  std::map<window_field, std::wstring> labels, texts;
  std::map<window_field, std::vector<std::wstring>> entries;
  bool closed = false;
};

class recording_window_kit : public platform::window::modal_kit {
 public:
  using script = std::function<void(main_presenter&, recording_main_view&)>;

  // The user's part in the next main windows, in the order they open.
  void then(script next) { scripts_.push_back(std::move(next)); }
  // The next file dialog's answer; nothing: Cancel.
  void answer_dialog(std::optional<std::filesystem::path> chosen) { dialog_answers_.push_back(std::move(chosen)); }

  bool can_show_windows() const override { return true; }

  int run(platform::window::modal_presenter& window) override {
    auto& presenter = dynamic_cast<main_presenter&>(window);
    recording_main_view& view = windows.emplace_back();
    presenter.attach(view);
    presenter.activate();
    if (!presenter.end()) {
      if (scripts_.empty()) {
        presenter.on_ok();
      } else {
        const script next = std::move(scripts_.front());
        scripts_.pop_front();
        next(presenter, view);
      }
    }
    // A window the script left open is cancelled, as the headless kit does.
    if (!presenter.end()) presenter.on_cancel();
    return platform::window::IDCANCEL;
  }

  std::optional<std::filesystem::path> choose_file_to_open(
      const platform::window::open_file_request& request) override {
    dialogs.push_back(request);
    if (dialog_answers_.empty()) return std::nullopt;
    std::optional<std::filesystem::path> chosen = std::move(dialog_answers_.front());
    dialog_answers_.pop_front();
    return chosen;
  }

  std::deque<recording_main_view> windows;  // every main window shown, in order
  std::vector<platform::window::open_file_request> dialogs;

 private:
  std::deque<script> scripts_;
  std::deque<std::optional<std::filesystem::path>> dialog_answers_;
};

}  // namespace makelist::testing
