#pragma once
// A program window that records what the run asks of it.
#include <string>
#include <vector>

#include "export/frame/program_window.h"

namespace qmesprit::testing {

class recording_window final : public program_window {
 public:
  void set_title(const std::wstring& title) override { title_ = title; }
  std::wstring title() const override { return title_; }
  void show() override { shown = true; }
  void show_result(const result_dialog_request& request) override { results.push_back(request); }

  bool shown = false;
  std::vector<result_dialog_request> results;

 private:
  std::wstring title_;
};

}  // namespace qmesprit::testing
