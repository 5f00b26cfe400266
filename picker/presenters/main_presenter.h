#pragma once
// The picker's main window: three action groups, tool assembly (T), tool list (L) and machine (M),
// each with a number field and a button. A button takes the typed number when the database has it,
// else opens the group's picker; with a chosen number it runs the port application and the window
// closes. Started with a mode, the window performs that group's action while it is being set up.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "picker/db/database.h"
#include "picker/db/number_format.h"
#include "picker/settings/program_settings.h"
#include "platform/window/modal_kit.h"

class QWidget;

namespace qmte {

enum class action_group { tool, tool_list, machine };
inline constexpr std::array<action_group, 3> action_groups{action_group::tool, action_group::tool_list,
                                                           action_group::machine};

class main_view {
 public:
  virtual ~main_view() = default;
  virtual void set_group_texts(action_group group, const std::wstring& caption, const std::wstring& label) = 0;
  virtual std::wstring typed_text(action_group group) const = 0;
  virtual void set_typed_text(action_group group, const std::wstring& text) = 0;
  // Shows these groups side by side from the left edge, the others removed, and sizes the window to
  // them; without buttons the groups and the window lose the buttons' height.
  virtual void arrange_groups(const std::vector<action_group>& visible, bool show_buttons) = 0;
  // Hides the window and ends it (or, before it runs, the program's start) with the code.
  virtual void close(int code) = 0;
  virtual QWidget* box_owner() const { return nullptr; }
  // Draws the window as it stands (a picker dialog just closed over it): while the picker waits for
  // its port application it cannot draw, and the export's result box opens in front of it.
  virtual void paint_now() {}
};

class main_presenter final : public platform::window::modal_presenter {
 public:
  main_presenter(ProgramSettings& settings, const qmdb::database& db, platform::window::modal_kit& dialogs,
                 qmdb::number_format format);

  void attach(main_view& view) { view_ = &view; }
  // Group texts and layout; with a mode, that group's action at once.
  void initialize();
  // The kit's start: initialize(); false when a start with a mode has closed the window.
  bool start() override {
    initialize();
    return !closed();
  }
  void cancel() override { on_cancel(); }
  std::string window_name() const override { return "main window"; }

  // The group's button (also Enter while its number field has the focus).
  void on_button(action_group group);
  void on_cancel() { close(2); }

  bool closed() const noexcept { return exit_code_.has_value(); }
  int exit_code() const noexcept { return exit_code_.value_or(0); }

 private:
  // Whether the typed number exists; a text that is no number, or a failing check, is logged and
  // counts as not existing.
  bool typed_number_exists(action_group group, const std::wstring& typed, std::int32_t& number) const;
  // The group's picker; true when it led to a start of the port application.
  bool use_picker(action_group group);
  bool use_tool_search();
  bool use_list_picker(action_group group);
  void run_port_application(action_group group, std::int32_t number);
  void finish_action(bool stay);
  void close(int code);

  ProgramSettings& settings_;
  const qmdb::database& db_;
  platform::window::modal_kit& dialogs_;
  qmdb::number_format format_;
  main_view* view_ = nullptr;
  std::optional<int> exit_code_;
};

// The group's letter: T, L or M.
wchar_t group_letter(action_group group);

}  // namespace qmte
