/*
 * Drives the main window through group_table, which ties each action group to its letter, start
 * mode, text keys, log lines and existence check. initialize sets the group texts; with a start
 * mode it writes the start number into that group and runs its button at once, otherwise it shows
 * the groups whose letters appear in StartMode. A button runs the port application with the typed
 * number when the database has it, else opens the group's picker. finish_action then closes the
 * window with code 2, unless nothing was started and there was no start mode.
 */
#include "picker/presenters/main_presenter.h"

#include <boost/format.hpp>
#include <limits>

#include "picker/core/log_channels.h"
#include "picker/core/picker_messages.h"
#include "picker/core/port_application.h"
#include "picker/db/queries.h"
#include "picker/presenters/list_picker_presenter.h"
#include "picker/presenters/tool_search_presenter.h"
#include "platform/text/text.h"
#include "platform/window/message_box.h"

namespace qmte {
namespace {

// One action group's fixed data; exists checks the database for a number and may throw a COM
// error.
struct group_row {
  action_group group;
  wchar_t letter;
  picker_mode mode;
  const char* caption_key;
  const char* label_key;
  const char* selected_line;
  const char* not_found_line;
  const char* not_found_key;  // the number is unknown and no picker can be shown
  bool (*exists)(const qmdb::database&, std::int32_t);
};

// One row per action group, in the order T, L, M.
constexpr group_row group_table[] = {
    {action_group::tool, L'T', picker_mode::tool, "ta_group", "label_ident", "Selected ToolAssembly",
     "Can not find tool nr ", "err_no_tool_no_dialogs", qmdb::ToolExists},
    {action_group::tool_list, L'L', picker_mode::tool_list, "tl_group", "label_listname", "Selected ToolList",
     "Can not find tool list nr ", "err_no_list_no_dialogs", qmdb::ToolListExists},
    {action_group::machine, L'M', picker_mode::machine, "m_group", "label_machine", "Selected Machines",
     "Can not find machine nr ", "err_no_machine_no_dialogs", qmdb::MachineExists},
};

// Indexes the table by the enum's value, so the table must list the groups in the enum's order:
// tool, tool_list, machine.
const group_row& row_of(action_group group) { return group_table[static_cast<int>(group)]; }

// Parses through UTF-8 and rejects anything outside int32: "3000000000" is above the maximum and
// gives none.
std::optional<std::int32_t> whole_number(const std::wstring& text) {
  const auto value = platform::text::parse_integer(platform::text::wide_to_utf8(text));
  if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

}  // namespace

wchar_t group_letter(action_group group) { return row_of(group).letter; }

main_presenter::main_presenter(ProgramSettings& settings, const qmdb::database& db,
                               platform::window::modal_kit& dialogs, qmdb::number_format format)
    : settings_(settings), db_(db), dialogs_(dialogs), format_(std::move(format)) {}

void main_presenter::initialize() {
  for (const group_row& row : group_table)
    view_->set_group_texts(row.group, picker_text(row.caption_key), picker_text(row.label_key));
  if (settings_.mode != picker_mode::none) {
    for (const group_row& row : group_table) {
      if (row.mode != settings_.mode) continue;
      view_->set_typed_text(row.group, std::to_wstring(settings_.number));
      on_button(row.group);
    }
    // A start with a mode never arranges the groups; its action has already run or closed the
    // window.
    return;
  }
  std::vector<action_group> visible;
  for (const group_row& row : group_table)
    if (settings_.StartMode.find(static_cast<char>(row.letter)) != std::string::npos) visible.push_back(row.group);
  view_->arrange_groups(visible, settings_.ShowButtons);
}

void main_presenter::on_button(action_group group) {
  const group_row& row = row_of(group);
  if (auto line = AppLog().line()) line << row.selected_line;
  bool stay = true;
  std::int32_t number = 0;
  // An existing typed number bypasses the picker and always ends the action.
  if (typed_number_exists(group, view_->typed_text(group), number)) {
    run_port_application(group, number);
    stay = false;
  } else {
    try {
      // stay is true when the picker did not start the port application.
      stay = !use_picker(group);
    } catch (const platform::_com_error& error) {
      // A database failure that the picker did not report itself.
      namespace window = platform::window;
      // The code appears in hex; a code of 31 reads "Error 0x1F".
      window::show_message_box(
          {.text = (boost::wformat(L"Error 0x%X") % static_cast<std::uint32_t>(error.Error())).str(),
           .caption = L"Error",
           .style = window::MB_OK | window::MB_ICONERROR,
           .owner = view_->box_owner()});
    }
  }
  // Runs after every path, including the caught database failure, where stay is still true.
  finish_action(stay);
}

bool main_presenter::typed_number_exists(action_group group, const std::wstring& typed, std::int32_t& number) const {
  // An empty field goes straight to the picker without a log line.
  if (typed.empty()) return false;
  const group_row& row = row_of(group);
  const auto parsed = whole_number(typed);
  if (!parsed) {
    if (auto line = AppLog().line()) line << row.not_found_line << log_text(typed) << " : not a whole number";
    return false;
  }
  try {
    // A number the database does not have returns false without logging.
    if (!row.exists(db_, *parsed)) return false;
  } catch (const platform::_com_error& error) {
    if (auto line = AppLog().line()) line << row.not_found_line << log_text(typed) << " : " << log_text(error);
    return false;
  }
  // number is written only when the check succeeded; callers must not read it otherwise.
  number = *parsed;
  return true;
}

bool main_presenter::use_picker(action_group group) {
  // A start with a tool-list number the database does not know still hands that number on.
  if (group == action_group::tool_list && settings_.mode == picker_mode::tool_list) {
    run_port_application(group, settings_.number);
    return true;
  }
  if (!dialogs_.can_show_windows()) {
    // No picker can stand in for the unknown number, so the person who started the picker is told
    // (without a display the box goes to standard error) instead of the start ending in silence.
    const group_row& row = row_of(group);
    const std::wstring typed = view_->typed_text(group);
    if (auto line = AppLog().line()) line << row.not_found_line << log_text(typed) << " : no dialog can be shown";
    namespace window = platform::window;
    window::show_message_box({.text = picker_text(row.not_found_key, {typed}),
                              .caption = L"Error",
                              .style = window::MB_OK | window::MB_ICONERROR,
                              .owner = view_->box_owner()});
    return false;
  }
  if (group == action_group::tool) return use_tool_search();
  return use_list_picker(group);
}

bool main_presenter::use_tool_search() {
  // Loaded from the current user's registry each time, so the search opens on the most recently
  // used class, or on none when the list is empty.
  settings_.recent_classes.Load(platform::registry::hive_id::current_user, recent_classes_key, qmdb::class_names(db_));
  const std::int32_t initial_class = settings_.recent_classes.empty() ? -1 : settings_.recent_classes[0].id;
  tool_search_presenter search(initial_class, db_, settings_.recent_classes, dialogs_, format_);
  // Cancel, no tool or no port name ends here, and the recent classes are then not saved.
  if (dialogs_.run(search) != platform::window::IDOK || search.GetSelectedTool() == -1 || settings_.PortName.empty())
    return false;
  settings_.recent_classes.Save(platform::registry::hive_id::current_user, recent_classes_key);
  run_port_application(action_group::tool, search.GetSelectedTool());
  return true;
}

bool main_presenter::use_list_picker(action_group group) {
  list_picker_presenter picker(group == action_group::tool_list ? list_kind::tool_lists : list_kind::machines, db_);
  // Confirming counts as handled even when no port application runs, so the window then closes.
  if (dialogs_.run(picker) != platform::window::IDOK) return false;
  if (picker.GetSelection() != -1 && !settings_.PortName.empty()) run_port_application(group, picker.GetSelection());
  return true;
}

void main_presenter::run_port_application(action_group group, std::int32_t number) {
  // The window is redrawn before the port application starts.
  view_->paint_now();
  ExecutePortApplication(settings_.PortName, group_letter(group), number, view_->box_owner());
}

void main_presenter::finish_action(bool stay) {
  // Only a manual start may stay open after a cancelled or failed action; a mode start always
  // closes, with code 2.
  if (stay && settings_.mode == picker_mode::none) return;
  close(2);
}

void main_presenter::close(int code) {
  // Set before the view closes, so closed() is already true when start() checks it.
  exit_code_ = code;
  view_->close(code);
}

}  // namespace qmte
