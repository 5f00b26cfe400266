#pragma once
// The main window Form1: shows the tool list's header as the reader found it, lets the user
// correct it, and on OK saves the list's row in ToolLists (list_saving.h). In quiet mode "TRUE"
// with every field filled it presses OK by itself. The view only shows and forwards.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "makelist/core/program_state.h"
#include "platform/window/modal_kit.h"

namespace makelist {

// The window's fields, each a text box or a combo box with editable text.
enum class window_field { ident, nc_program, machine, material, description, user };

class main_view {
 public:
  virtual ~main_view() = default;
  virtual void set_caption(const std::wstring& caption) = 0;
  // The label in front of a field.
  virtual void set_label(window_field field, const std::wstring& text) = 0;
  // The list of a combo box (machine, material); its text stays as it is.
  virtual void set_entries(window_field field, const std::vector<std::wstring>& entries) = 0;
  virtual void set_text(window_field field, const std::wstring& text) = 0;
  virtual std::wstring text(window_field field) const = 0;
  // The material class's description and quality under the material field (CR between them).
  virtual void set_material_info(const std::wstring& text) = 0;
  // The program's title and version on the window's picture.
  virtual void set_version_info(const std::wstring& text) = 0;
  // The presenter is done with the window; its end() says how.
  virtual void close() = 0;
};

enum class window_end {
  saved,         // OK wrote the list's header; the window is closed
  program_ends,  // Cancel, the cancel answer, an invalid ident or a failure: the program ends at once
};

class main_presenter final : public platform::window::modal_presenter {
 public:
  using clock = std::function<double()>;
  using user_name_source = std::function<std::wstring()>;

  explicit main_presenter(program_state& state, clock now = default_clock(),
                          user_name_source windows_user = GetWindowsUserName);

  void attach(main_view& view) { view_ = &view; }
  // Form_Activate: fills the window, then presses OK in quiet mode "TRUE" when no field is empty.
  void activate();
  // The kit's start: activate(); false when quiet mode has ended the window.
  bool start() override {
    activate();
    return !end_;
  }
  void cancel() override { on_cancel(); }
  std::string window_name() const override { return "main window"; }
  // In quiet mode "TRUE": the header values, as the tool-list file names them, that leave a field
  // of the window empty, so that it waits for a person.
  std::string waiting_for() const override;
  // The material code in the window changed: its description and quality follow.
  void on_material_changed();
  void on_ok();
  void on_cancel();

  // How the window ended; nothing while it is open.
  std::optional<window_end> end() const { return end_; }

  // GetWindowsUserName: the name of the user the program runs for; empty when there is none.
  static std::wstring GetWindowsUserName();
  static clock default_clock();

 private:
  void FillMachineCombo();
  void FillMaterialCombo();
  std::wstring material_info(const std::wstring& code);
  void close(window_end how);
  // Closes the window, the program ending with that outcome.
  void end_program(run_outcome how);

  program_state& state_;
  clock now_;
  user_name_source windows_user_;
  main_view* view_ = nullptr;
  std::optional<window_end> end_;
};

}  // namespace makelist
