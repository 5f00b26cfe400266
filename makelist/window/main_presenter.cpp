/*
 * Drives the main window through the view interface. activate fills the labels, the machine and
 * material lists and the header texts, then either confirms at once in quiet mode TRUE or shows
 * the material class. OK gathers the field texts and saves the list, and Cancel ends the program.
 * Every ending goes through close, which records end_ for the window kit to read. view_ must be
 * attached before activate, and state_ holds the header that the fields are read from and written
 * back to.
 */
#include "makelist/window/main_presenter.h"

#include "makelist/core/language_lines.h"
#include "makelist/database/tool_list_queries.h"
#include "makelist/window/list_saving.h"
#include "platform/com/ole_date.h"
#include "platform/system/user_name.h"
#include "platform/text/text.h"

namespace makelist {
namespace {

// The labels in front of the fields, the language keys of their captions and the header values
// that fill them as the tool-list file names them, in the order the window sets them.
struct field_label {
  window_field field;
  std::wstring_view key;
  // The tool-list file's name for the value, used by waiting_for to name the empty fields.
  std::string_view header_value;
};
// clang-format off
constexpr field_label field_labels[] = {
    {window_field::ident,       L"listname", "ToolListsIdent"},
    {window_field::machine,     L"machtype", "MachineNr"},
    {window_field::description, L"desc",     "ToolListsDescript"},
    {window_field::user,        L"user",     "ToolListsWho"},
    {window_field::nc_program,  L"ncp",      "ToolListsNCP"},
    {window_field::material,    L"mat",      "HARLUNDMaterialCode"},
};
// clang-format on

}  // namespace

main_presenter::main_presenter(program_state& state, clock now, user_name_source windows_user)
    : state_(state), now_(std::move(now)), windows_user_(std::move(windows_user)) {}

std::wstring main_presenter::GetWindowsUserName() { return platform::text::utf8_to_wide(platform::login_name()); }

main_presenter::clock main_presenter::default_clock() {
  return [] { return platform::ole_date_now(); };
}

void main_presenter::activate() {
  // Cleared so that an end from an earlier run does not end this one at once.
  end_.reset();
  for (const field_label& label : field_labels) view_->set_label(label.field, GetText(state_.language, label.key));
  FillMachineCombo();
  FillMaterialCombo();
  const list_header& header = state_.header;
  view_->set_text(window_field::ident, header.list_ident);
  view_->set_text(window_field::description, header.description);
  // An empty header user falls back to the login name from windows_user_.
  view_->set_text(window_field::user, header.user.empty() ? windows_user_() : header.user);
  view_->set_text(window_field::nc_program, header.nc_program);
  view_->set_material_info(material_info(header.material_code));
  view_->set_caption(program_title);
  view_->set_version_info(program_title + state_.version_label);

  bool complete = true;
  // Complete means that no field, the machine and material lists included, reads empty.
  for (const field_label& label : field_labels) complete = complete && !view_->text(label.field).empty();
  if (header.quiet_mode == L"TRUE" && complete) {
    on_ok();
    return;
  }
  // When the header's code is one of the listed codes, the text matches and nothing changes.
  // Otherwise the shown text, possibly empty, replaces the header's code and its class info.
  on_material_changed();
}

void main_presenter::FillMachineCombo() {
  const std::vector<machine_entry> machines = tool_list_machines(state_.db());
  std::vector<std::wstring> entries{state_.line(line_no_machine)};
  // With no matching machine, the first listed machine is shown, or the no-machine line when no
  // machine is listed.
  std::wstring shown = machines.empty() ? state_.line(line_no_machine) : machines.front().name;
  const list_header& header = state_.header;
  for (const machine_entry& machine : machines) {
    entries.push_back(machine.name);
    // The file names its machine by number; by name only when it gives no number.
    if (!header.machine_number.empty()) {
      // A later machine with the same number overrides an earlier one, so the last match wins.
      if (header.machine_number == std::to_wstring(machine.nr)) shown = machine.name;
    } else if (!header.machine_name.empty() && header.machine_name == machine.name) {
      shown = machine.name;
    }
  }
  view_->set_entries(window_field::machine, entries);
  view_->set_text(window_field::machine, shown);
}

void main_presenter::FillMaterialCombo() {
  const std::vector<std::wstring> codes = material_class_codes(state_.db());
  std::wstring shown;
  for (const std::wstring& code : codes)
    if (code == state_.header.material_code) shown = code;
  view_->set_entries(window_field::material, codes);
  view_->set_text(window_field::material, shown);
}

std::wstring main_presenter::material_info(const std::wstring& code) {
  // The class's description and quality, separated by cr, for the label beside the fields.
  return GetMatClassField(state_.db(), code, L"Description") + cr + GetMatClassField(state_.db(), code, L"Quality");
}

void main_presenter::on_material_changed() {
  // The material code of the header doubles as the code whose class the window shows.
  const std::wstring code = view_->text(window_field::material);
  // An unchanged code needs no new lookup.
  if (code == state_.header.material_code) return;
  try {
    view_->set_material_info(material_info(code));
  } catch (...) {
    show_error(platform::com::describe_current_exception());
    // A failed lookup leaves the header's code as it was and ends the program as failed.
    end_program(run_outcome::failed);
    return;
  }
  // Stored only after the lookup succeeds.
  state_.header.material_code = code;
}

void main_presenter::on_ok() {
  const window_texts texts{.ident = view_->text(window_field::ident),
                           .description = view_->text(window_field::description),
                           .user = view_->text(window_field::user),
                           .nc_program = view_->text(window_field::nc_program),
                           .machine = view_->text(window_field::machine),
                           .material = view_->text(window_field::material)};
  save_result result = save_result::saved;
  try {
    // now_ supplies the modification date as an automation date.
    result = save_list(state_, texts, now_());
  } catch (...) {
    // Nothing half-written stays; the failure is shown and the program ends.
    abandon_list_write(state_);
    show_error(platform::com::describe_current_exception());
    end_program(run_outcome::failed);
    return;
  }
  switch (result) {
    case save_result::saved: close(window_end::saved); return;
    // The window stays open for another name; the refusal stands unless a list is saved.
    case save_result::locked: note_outcome(state_, run_outcome::refused); return;
    case save_result::cancelled: end_program(run_outcome::cancelled); return;
    case save_result::no_ident: end_program(run_outcome::refused); return;
  }
}

void main_presenter::on_cancel() { end_program(run_outcome::cancelled); }

std::string main_presenter::waiting_for() const {
  // Quiet mode "TRUE" presses OK by itself only when no field is empty.
  if (state_.header.quiet_mode != L"TRUE") return {};
  std::string empty_fields;
  for (const field_label& label : field_labels) {
    // Each empty field adds its tool-list value name; an empty machine and NC program give
    // "MachineNr, ToolListsNCP".
    if (!view_->text(label.field).empty()) continue;
    if (!empty_fields.empty()) empty_fields += ", ";
    empty_fields += label.header_value;
  }
  // An empty string means nothing is being waited for.
  if (empty_fields.empty()) return {};
  return "quiet mode TRUE confirms a complete header only, and the tool-list file gives no usable " + empty_fields;
}

void main_presenter::end_program(run_outcome how) {
  // The outcome is noted before the window closes.
  note_outcome(state_, how);
  close(window_end::program_ends);
}

void main_presenter::close(window_end how) {
  // end_ is recorded before the view is closed, so it is already set when the window kit's exec
  // returns.
  end_ = how;
  view_->close();
}

}  // namespace makelist
