#pragma once
// The export program's visible side: a main window that stays hidden unless the run shows it (it
// carries the program's title and has no content of its own), and the result dialog, which the
// main window holds as its content while it is shown. A
// program gets the Qt window, an unattended run (no display, or QM_HEADLESS) one that writes the
// dialog to standard error and answers it at once, and tests one that records what it was asked.
#include <iosfwd>
#include <memory>
#include <string>

#include "export/frame/result_dialog.h"

namespace qmesprit {

class program_window {
 public:
  virtual ~program_window() = default;
  virtual void set_title(const std::wstring& title) = 0;
  virtual std::wstring title() const = 0;
  virtual void show() = 0;
  // Shows the result dialog and returns once the user has dismissed it.
  virtual void show_result(const result_dialog_request& request) = 0;
};

// Writes each result dialog as text, the way the window kit writes a message box without a
// display, and dismisses it with its OK button.
class headless_program_window final : public program_window {
 public:
  headless_program_window();  // writes to standard error
  explicit headless_program_window(std::ostream& out);

  void set_title(const std::wstring& title) override { title_ = title; }
  std::wstring title() const override { return title_; }
  void show() override {}
  void show_result(const result_dialog_request& request) override;

 private:
  std::ostream* out_;
  std::wstring title_;
};

// The Qt window, or the headless one when the window kit runs headless. `argc` and `argv` must
// outlive the window.
std::unique_ptr<program_window> make_program_window(int& argc, char** argv);

}  // namespace qmesprit
