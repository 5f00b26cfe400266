#pragma once
// A program window that records what the run asks of it.
#include <functional>
#include <string>
#include <vector>

#include "export/frame/program_window.h"

namespace qmesprit::testing {

class recording_window final : public program_window {
 public:
  void set_title(const std::wstring& title) override { title_ = title; }
  std::wstring title() const override { return title_; }
  void show() override { shown = true; }
  void show_result(const result_dialog_request& request) override {
    results.push_back(request);
    if (while_showing) while_showing();
  }

  bool shown = false;
  std::vector<result_dialog_request> results;
  // Called while the result is shown, as a person looks at it.
  std::function<void()> while_showing;

 private:
  std::wstring title_;
};

}  // namespace qmesprit::testing
