/*
 * Presents the tool search dialog. initialize sets defaults, replaces them with the state saved in
 * the registry, fills the machine and class combos, and runs refresh_list. refresh_list reads the
 * filters from the view, opens records_ with a query built from them and reselects last_tool_; the
 * view then reads rows on demand through on_cache_hint and cell_text. Option changes only enable
 * Search, while class changes and column clicks refresh at once. on_ok records the class as
 * recently used, saves state_ and ends with IDOK; the machine choice and the all-machines flag are
 * also written as soon as they change.
 */
#include "picker/presenters/tool_search_presenter.h"

#include <chrono>

#include "foundation/errors/checked_retcode.h"
#include "foundation/errors/error_text.h"
#include "picker/core/guarded_handler.h"
#include "picker/core/log_channels.h"
#include "picker/core/msg_exception.h"
#include "picker/core/picker_messages.h"
#include "picker/db/queries.h"
#include "picker/db/record_iterator.h"
#include "picker/db/tool_query.h"
#include "picker/presenters/class_selector_presenter.h"
#include "picker/settings/recent_classes.h"
#include "picker/settings/registry_key.h"
#include "platform/com/com_error.h"
#include "platform/window/message_box.h"

namespace qmte {
namespace {

namespace window = platform::window;
using platform::registry::hive_id;

// Cell texts longer than this are cut to 260 characters.
constexpr std::size_t cell_text_limit = 260;

std::string win32_text(const ucl::win32_retcode& failure) {
  return without_line_end(ucl::errors::last_error_text(failure.code()));
}

// The first entry with the id; none when it is absent.
std::optional<std::size_t> index_of(const std::vector<combo_entry>& entries, std::int32_t id) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].id == id) return i;
  return std::nullopt;
}

}  // namespace

tool_search_presenter::tool_search_presenter(std::int32_t initial_class, const qmdb::database& db,
                                             RecentClasses& recent, platform::window::modal_kit& dialogs,
                                             qmdb::number_format format)
    : db_(db),
      recent_(recent),
      dialogs_(dialogs),
      format_(format),
      records_(db, std::move(format)),
      initial_class_(initial_class) {}

bool tool_search_presenter::start() {
  return run_guarded(view_->box_owner(), [&] { initialize(); });
}

void tool_search_presenter::initialize() {
  // Defaults that stay in force when reading the registry fails below.
  state_.show_all_classes = state_.preferred_only = state_.with_cut_data = false;
  state_.show_all_machines = true;
  state_.machine = -1;
  class_id_ = initial_class_;
  total_ = 0;

  view_->set_dimension_chars(dimension_chars(format_));
  view_->set_texts({.caption = picker_text("ta_title"),
                    .all_classes = picker_text("ta_all_classes"),
                    .search = picker_text("ta_search"),
                    .list_classes = picker_text("ta_list_classes"),
                    .all_machines = picker_text("ta_all_machines"),
                    .preferred_only = picker_text("ta_preferred_only"),
                    .nonempty_tools = picker_text("ta_nonempty_tools"),
                    .columns = {picker_text("ta_col_dmc"), picker_text("ta_col_length"), picker_text("ta_col_radius"),
                                picker_text("ta_col_arc"), picker_text("ta_col_nr"), picker_text("ta_col_descript"),
                                picker_text("ta_col_design")}});
  try {
    // Replaces the whole state_, including the sort column and direction; a failure is only
    // logged.
    state_ = read_tool_search_state(registry(hive_id::current_user, tool_search_key));
  } catch (const ucl::win32_retcode& failure) {
    if (auto line = AppLog().line()) line << "Can't read dialog state from registry. Error: " << win32_text(failure);
  }

  // Machines are filled before write_filters so the saved machine can be preselected.
  fill_machines();
  view_->enable_machines(!state_.show_all_machines);
  view_->write_filters({state_.show_all_classes, state_.show_all_machines, state_.preferred_only, state_.with_cut_data,
                        dmc_, length_, radius_, arc_, nr_});
  view_->enable_classes(!state_.show_all_classes);
  fill_classes();
  refresh_list();
  if (auto line = DebugLog().line()) line << "Finished ToolAssemblies dialog initialization";
}

void tool_search_presenter::fill_machines() {
  machine_entries_.clear();
  try {
    for (const qmdb::machine_row& row :
         qmdb::records<qmdb::machine_row>(db_, qmdb::MachinesSql(L"", qmdb::machine_choice::tools_enabled)))
      machine_entries_.push_back({row.name, row.nr});
  } catch (const platform::_com_error& error) {
    // Machines read before the failure are still listed.
    show_query_error(platform::com::error_message(error));
  }
  sort_entries(machine_entries_);
  // No machine is selected when the saved one is not among the entries.
  view_->set_machines(machine_entries_, index_of(machine_entries_, state_.machine));
}

void tool_search_presenter::fill_classes() {
  class_rows_.clear();
  try {
    for (const qmdb::class_row& row : qmdb::records<qmdb::class_row>(db_, qmdb::classes_sql()))
      class_rows_.push_back(row);
  } catch (const platform::_com_error& error) {
    show_query_error(platform::com::error_message(error));
  }
  class_entries_ = class_combo_entries(class_rows_, recent_);
  view_->set_classes(class_entries_, recent_.size());
  // Keeps the current class once there is one, else falls back to the initial class.
  select_class(class_id_ != -1 ? class_id_ : initial_class_);
}

void tool_search_presenter::select_class(std::int32_t id) {
  class_id_ = id;
  // With no class, the first entry is taken: the most recent class, else the first by name. An id
  // absent from the entries sets class_id_ but leaves the combo's selection untouched.
  if (class_id_ == -1 && !class_entries_.empty()) class_id_ = class_entries_.front().id;
  if (class_id_ == -1) {
    view_->select_class(std::nullopt);
  } else if (const auto index = index_of(class_entries_, class_id_)) {
    view_->select_class(index);
  }
}

void tool_search_presenter::read_selected_class() {
  const auto index = view_->selected_class();
  // No selection, or an index past the entries, gives -1.
  class_id_ = index && *index < class_entries_.size() ? class_entries_[*index].id : -1;
}

void tool_search_presenter::read_filters() {
  const tool_search_filters filters = view_->read_filters();
  state_.show_all_classes = filters.show_all_classes;
  state_.show_all_machines = filters.show_all_machines;
  state_.preferred_only = filters.preferred_only;
  state_.with_cut_data = filters.with_cut_data;
  dmc_ = filters.dmc;
  length_ = filters.length;
  radius_ = filters.radius;
  arc_ = filters.arc;
  nr_ = filters.nr;
}

void tool_search_presenter::refresh_list() {
  // Clears the busy state on every exit, including the rethrow below.
  struct busy_scope {
    tool_search_view& view;
    explicit busy_scope(tool_search_view& v) : view(v) { view.set_busy(true); }
    ~busy_scope() { view.set_busy(false); }
  } busy(*view_);

  read_filters();
  // Emptied first, so a failed query leaves an empty list.
  view_->set_row_count(0);
  const auto started = std::chrono::steady_clock::now();
  try {
    const qmdb::tool_query_request request{.dmc = dmc_,
                                           .length = length_,
                                           .radius = radius_,
                                           .arc = arc_,
                                           .nr = nr_,
                                           .preferred_only = state_.preferred_only,
                                           .machine = state_.show_all_machines ? -1 : state_.machine,
                                           .with_cut_data = state_.with_cut_data,
                                           .class_nr = state_.show_all_classes ? -1 : class_id_,
                                           .sort_column = state_.sort_column,
                                           .descending = state_.descending};
    records_.Open(qmdb::ToolQuerySql(request, format_));
    view_->set_row_count(records_.GetRecordCount());
    view_->show_sort(state_.sort_column, state_.descending);
    total_ = qmdb::CountTools(db_);
    if (last_tool_ != -1) {
      // A negative index means the tool is no longer among the results, so it stops being the
      // selection.
      const std::int32_t index = records_.FindIndex(last_tool_);
      if (index < 0) {
        last_tool_ = -1;
      } else {
        // While the row is being selected, cache hints are ignored.
        selecting_ = true;
        view_->select_row(index);
        selecting_ = false;
      }
    }
  } catch (const platform::_com_error& error) {
    if (auto line = AppLog().line()) line << "Query failed. Error: " << log_text(error);
  } catch (const msg_exception& error) {
    // A filter value that is no number: the user has to see why the list stays empty.
    if (auto line = AppLog().line()) line << "Query failed. Error: " << error.what();
    show_query_error(error.wide_message());
  } catch (const std::exception& error) {
    if (auto line = AppLog().line()) line << "Unexpected std::exception: " << error.what();
  } catch (...) {
    // Reset here because the line after the handlers is not reached on a rethrow.
    selecting_ = false;
    if (auto line = AppLog().line()) line << "Crashed in attempt to fill tool assemblies list";
    throw;
  }
  selecting_ = false;

  // With no tool selected the drawing is cleared.
  if (last_tool_ == -1) view_->show_drawing({});
  update_ok_button();
  // The list now matches the filters, so Search is disabled until an option changes.
  set_search_button_state(false);
  update_found_count();
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  if (auto line = AppLog().line()) line << "Update finished. Elapsed time: " << elapsed.count();
}

void tool_search_presenter::on_cache_hint(std::int32_t first, std::int32_t last) {
  // Nothing is cached before a query has opened or while refresh_list is selecting a row.
  if (!records_.IsOpen() || selecting_) return;
  if (auto line = DebugLog().line()) line << "Requested cache update for range from " << first << " to " << last;
  try {
    // A failure leaves the rows of the range unread, and cell_text then returns none for them.
    records_.CacheRange(first, last);
  } catch (const platform::_com_error&) {
    // logged by the record set; the rows not read stay empty
  }
}

std::optional<std::wstring> tool_search_presenter::cell_text(std::int32_t row, int column) {
  // An uncached row gives no text for the view to draw.
  if (!records_.IsOpen() || !records_.IsCached(row)) return std::nullopt;
  std::wstring text = records_.GetItem(row).getItemString(column);
  if (text.size() > cell_text_limit) text.resize(cell_text_limit);
  return text;
}

void tool_search_presenter::on_selection_changed() {
  if (auto line = DebugLog().line()) line << "Tool assembly item changed";
  show_selected_tool();
}

void tool_search_presenter::show_selected_tool() {
  if (const auto row = view_->selected_row()) {
    try {
      // If reading the row fails, last_tool_ keeps its earlier value.
      last_tool_ = records_.GetItem(*row).row().Nr;
      view_->show_drawing(qmdb::ReadToolDrawing(db_, last_tool_));
    } catch (const platform::_com_error& error) {
      if (auto line = AppLog().line()) line << "Can't show the selected tool. Error: " << log_text(error);
    }
  }
  if (auto line = DebugLog().line()) line << "Selected tool item id: " << last_tool_;
  update_ok_button();
}

void tool_search_presenter::on_list_double_click() {
  // Ignored until a tool has been selected.
  if (last_tool_ == -1) return;
  show_selected_tool();
  on_ok();
}

void tool_search_presenter::on_column_click(int column) {
  // Clicking the sorted column reverses the order; another column keeps the current direction.
  if (column == state_.sort_column) {
    state_.descending = !state_.descending;
  } else {
    state_.sort_column = column;
  }
  refresh_list();
  if (auto line = DebugLog().line()) line << "Sort finished";
}

void tool_search_presenter::on_option_clicked() {
  // Options only take effect on the next Search.
  read_filters();
  set_search_button_state(true);
}

void tool_search_presenter::on_all_machines_clicked() {
  read_filters();
  view_->enable_machines(!state_.show_all_machines);
  set_search_button_state(true);
  // Written to the registry at once, whether or not the dialog ends with OK.
  store_at_once(show_all_machines_value, state_.show_all_machines ? 1 : 0);
}

void tool_search_presenter::on_machine_selected() {
  set_search_button_state(true);
  const auto index = view_->selected_machine();
  // An index outside the entries stores -1, meaning no machine.
  state_.machine = index && *index < machine_entries_.size() ? machine_entries_[*index].id : -1;
  store_at_once(last_machine_value, state_.machine);
}

void tool_search_presenter::on_class_selected() {
  read_selected_class();
  refresh_list();
}

void tool_search_presenter::on_all_classes_clicked() {
  read_filters();
  // Reads the combo's class before the combo is disabled.
  if (state_.show_all_classes) read_selected_class();
  view_->enable_classes(!state_.show_all_classes);
  refresh_list();
}

void tool_search_presenter::on_list_classes() {
  class_selector_presenter selector(class_rows_, db_, recent_);
  // Only a changed class is selected; the combo is read back afterwards so class_id_ matches what
  // it shows.
  if (dialogs_.run(selector) == window::IDOK && selector.GetSelectedClass() != class_id_)
    select_class(selector.GetSelectedClass());
  read_selected_class();
  refresh_list();
}

void tool_search_presenter::set_search_button_state(bool enable) {
  if (auto line = DebugLog().line()) line << "Changing IDC_SEARCH button state to " << (enable ? "Enable" : "Disable");
  view_->enable_search(enable);
}

void tool_search_presenter::update_ok_button() {
  if (auto line = DebugLog().line())
    line << "Changing IDOK button state to " << (last_tool_ == -1 ? "Disable" : "Enable");
  view_->enable_ok(last_tool_ != -1);
}

void tool_search_presenter::update_found_count() {
  const std::int32_t found = records_.GetRecordCount();
  if (auto line = DebugLog().line()) line << "Setting found tools count: " << found << " of " << total_;
  const std::wstring text = picker_text("ta_found_records", {std::to_wstring(found), std::to_wstring(total_)});
  if (auto line = DebugLog().line()) line << "Set text for IDC_TOOLS_FOUND_COUNT: " << log_text(text);
  view_->set_found_count(text);
}

void tool_search_presenter::on_ok() {
  // The class is recorded only when the search was limited to it; a failure is logged and the
  // dialog still closes.
  if (!state_.show_all_classes) {
    try {
      recent_.Add(class_id_, qmdb::class_names(db_));
    } catch (const platform::_com_error& error) {
      if (auto line = AppLog().line()) line << "Can't add the recently used class. Error: " << log_text(error);
    }
  }
  save_state();
  view_->end(window::IDOK);
}

void tool_search_presenter::on_cancel() { view_->end(window::IDCANCEL); }

void tool_search_presenter::save_state() {
  try {
    write_tool_search_state(registry(hive_id::current_user, tool_search_key), state_);
  } catch (const ucl::win32_retcode& failure) {
    if (auto line = AppLog().line()) line << "Can't write dialog state to registry. Error: " << win32_text(failure);
  }
}

// Writes a single value at once, apart from the full save on OK.
void tool_search_presenter::store_at_once(std::wstring_view value_name, std::int32_t value) {
  try {
    registry(hive_id::current_user, tool_search_key).WriteDWORD(value_name, value);
  } catch (const ucl::win32_retcode& failure) {
    if (auto line = AppLog().line()) line << "Can't write dialog state to registry. Error: " << win32_text(failure);
  }
}

// Query errors share one caption and are shown modally over the view's box owner.
void tool_search_presenter::show_query_error(const std::wstring& text) {
  window::show_message_box({.text = text,
                            .caption = picker_text("tl_query_err_title"),
                            .style = window::MB_OK | window::MB_ICONERROR,
                            .owner = view_->box_owner()});
}

}  // namespace qmte
