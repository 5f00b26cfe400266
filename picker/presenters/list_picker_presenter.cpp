/*
 * Presents either the tool-list picker or the machine picker, chosen by kind_. initialize sets
 * texts and columns and runs a first search; on_search fills the view rows and row_numbers_ in
 * step, so view row i stands for database number row_numbers_[i]. on_ok makes the selected number
 * active in the database, keeps it in chosen_ and ends with IDOK. Query and update failures are
 * shown in error boxes and leave the dialog open.
 */
#include "picker/presenters/list_picker_presenter.h"

#include "picker/core/guarded_handler.h"
#include "picker/core/msg_exception.h"
#include "picker/core/picker_messages.h"
#include "picker/db/queries.h"
#include "picker/db/record_iterator.h"
#include "platform/com/com_error.h"
#include "platform/window/message_box.h"

namespace qmte {
namespace {

namespace window = platform::window;

// Every error in this picker is shown modally over the view's box owner, with OK only.
void show_error(const std::wstring& text, const std::wstring& caption, QWidget* owner) {
  window::show_message_box(
      {.text = text, .caption = caption, .style = window::MB_OK | window::MB_ICONERROR, .owner = owner});
}

}  // namespace

bool list_picker_presenter::start() {
  return run_guarded(view_->box_owner(), [&] { initialize(); });
}

std::string list_picker_presenter::window_name() const {
  return kind_ == list_kind::tool_lists ? "tool-list picker" : "machine picker";
}

void list_picker_presenter::initialize() {
  if (kind_ == list_kind::tool_lists) {
    // Tool-list captions are fixed text; only the columns come from picker_text.
    view_->set_texts(L"Search for Tool Lists", L"List Name", L"Execute Search");
    view_->set_columns(
        {picker_text("tl_col1"), picker_text("tl_col2"), picker_text("tl_col3"), picker_text("tl_col4")});
  } else {
    view_->set_texts(picker_text("machines_title"), picker_text("machines_filter_title"),
                     picker_text("machines_search_btn"));
    view_->set_columns({picker_text("ml_col_name"), picker_text("ml_col_rem")});
  }
  view_->set_search_text(L"");
  on_search();
}

void list_picker_presenter::on_search() {
  view_->clear_rows();
  // Cleared together with the view rows so the indices of the two always line up.
  row_numbers_.clear();
  const std::wstring search = view_->search_text();
  try {
    if (kind_ == list_kind::tool_lists) {
      for (const qmdb::tool_list_row& row : qmdb::records<qmdb::tool_list_row>(db_, qmdb::ToolListsSql(search))) {
        view_->add_row({row.ident, row.description, row.nc_program, row.machine_name});
        row_numbers_.push_back(row.nr);
      }
    } else {
      for (const qmdb::machine_row& row : qmdb::records<qmdb::machine_row>(db_, qmdb::MachinesSql(search))) {
        view_->add_row({row.name, row.remark});
        row_numbers_.push_back(row.nr);
      }
    }
  } catch (const platform::_com_error& error) {
    // Rows added before the failure stay listed, each with its number.
    show_error(platform::com::error_message(error), picker_text("tl_query_err_title"), view_->box_owner());
  }
  // The rows are new, so no earlier choice is selected any more.
  update_ok_button();
}

void list_picker_presenter::on_selection_changed() { update_ok_button(); }

void list_picker_presenter::on_ok() {
  // Without a selected row there is nothing to record or to hand on.
  const auto number = selected_number();
  if (!number) return;
  // A failed update leaves chosen_ unchanged and the dialog open, so the user can pick again or
  // cancel.
  if (!set_active(*number)) return;
  chosen_ = *number;
  view_->end(window::IDOK);
}

void list_picker_presenter::on_cancel() { view_->end(window::IDCANCEL); }

std::optional<std::int32_t> list_picker_presenter::selected_number() const {
  const auto row = view_->selected_row();
  // A selection the numbers do not cover gives no number, which also keeps OK disabled.
  if (!row || *row >= row_numbers_.size()) return std::nullopt;
  return row_numbers_[*row];
}

void list_picker_presenter::update_ok_button() {
  // Both pickers offer OK only with a row selected: without one there is nothing to confirm.
  view_->enable_ok(selected_number().has_value());
}

bool list_picker_presenter::set_active(std::int32_t number) {
  try {
    if (kind_ == list_kind::tool_lists) {
      qmdb::SetActiveToolListNr(db_, number);
    } else {
      qmdb::SetActiveMachineNr(db_, number);
    }
    return true;
  } catch (const platform::_com_error& error) {
    // The error message followed by the COM description, when there is one.
    show_error(platform::com::error_message(error) + error.Description().value_or(L""),
               picker_text("tl_update_err_title"), view_->box_owner());
  } catch (const msg_exception& error) {
    // Other failures thrown as msg_exception are shown with their own text; any further exception
    // type passes out.
    show_error(error.wide_message(), picker_text("tl_update_err_title"), view_->box_owner());
  }
  return false;
}

}  // namespace qmte
