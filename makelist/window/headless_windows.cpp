/*
 * Builds a modal kit for runs without a display. The main presenter gets an in-memory view that
 * keeps field texts, so quiet mode can still read and save the header. The kit reports what it
 * cannot show on standard error.
 */
#include "makelist/window/headless_windows.h"

#include <iostream>
#include <map>

#include "makelist/window/main_presenter.h"

namespace makelist {
namespace {

// The window in memory: it keeps what the presenter shows, so quiet mode reads the fields.
class headless_main_view final : public main_view {
 public:
  void set_caption(const std::wstring&) override {}
  void set_label(window_field, const std::wstring&) override {}
  void set_entries(window_field, const std::vector<std::wstring>&) override {}
  // Only texts are stored; fields never set read back empty.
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

}  // namespace

platform::window::headless_modal_kit headless_windows() {
  platform::window::headless_modal_kit kit(
      [](const std::string& note) { std::cerr << "QM-MakeList: no display: " << note << std::endl; });
  kit.keep_in_memory<main_presenter, headless_main_view>();
  return kit;
}

}  // namespace makelist
