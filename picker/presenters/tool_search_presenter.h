#pragma once
// The tool search: narrow the tools by class, machine, options and five minimum values, sort by any
// column, see the selected tool's picture, confirm one tool. The result list is owner-data over a
// windowed record set, so only the rows on screen are read. Filter and sort state is kept in the
// registry between runs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "picker/db/database.h"
#include "picker/db/number_format.h"
#include "picker/db/record_cache.h"
#include "picker/db/rows.h"
#include "picker/presenters/tool_search_controls.h"
#include "picker/presenters/tool_search_state.h"
#include "platform/com/variant.h"
#include "platform/window/modal_kit.h"

class QWidget;

namespace qmte {

class RecentClasses;

// What the check boxes and the five filter edits hold.
struct tool_search_filters {
  bool show_all_classes = false;
  bool show_all_machines = false;
  bool preferred_only = false;
  bool with_cut_data = false;
  std::wstring dmc{}, length{}, radius{}, arc{}, nr{};
  bool operator==(const tool_search_filters&) const = default;
};

struct tool_search_texts {
  std::wstring caption{}, all_classes{}, search{}, list_classes{}, all_machines{}, preferred_only{}, nonempty_tools{};
  std::vector<std::wstring> columns{};  // the seven column headers
};

class tool_search_view {
 public:
  virtual ~tool_search_view() = default;
  virtual void set_texts(const tool_search_texts& texts) = 0;
  // The characters the four dimension edits take (tool_search_controls.h); the number edit takes any.
  virtual void set_dimension_chars(const std::wstring& allowed) = 0;
  virtual void set_machines(const std::vector<combo_entry>& entries, std::optional<std::size_t> selected) = 0;
  virtual std::optional<std::size_t> selected_machine() const = 0;
  virtual void enable_machines(bool enabled) = 0;
  // The recent classes come first; the view sets them apart below entry recent_count - 1.
  virtual void set_classes(const std::vector<combo_entry>& entries, std::size_t recent_count) = 0;
  virtual void select_class(std::optional<std::size_t> index) = 0;
  virtual std::optional<std::size_t> selected_class() const = 0;
  // The class combo and its List button.
  virtual void enable_classes(bool enabled) = 0;
  virtual void write_filters(const tool_search_filters& filters) = 0;
  virtual tool_search_filters read_filters() const = 0;
  virtual void set_busy(bool busy) = 0;
  // Empties the list and gives it that many rows; their texts come from cell_text().
  virtual void set_row_count(std::int32_t rows) = 0;
  virtual void show_sort(int column, bool descending) = 0;
  // Selects and focuses the row and scrolls it into view.
  virtual void select_row(std::int32_t row) = 0;
  virtual std::optional<std::int32_t> selected_row() const = 0;
  virtual void show_drawing(const platform::_variant_t& drawing) = 0;
  // Enables Search and makes it the default button, or disables it and makes OK the default.
  virtual void enable_search(bool enabled) = 0;
  virtual void enable_ok(bool enabled) = 0;
  virtual void set_found_count(const std::wstring& text) = 0;
  virtual void end(int result) = 0;
  virtual QWidget* box_owner() const { return nullptr; }
};

class tool_search_presenter final : public platform::window::modal_presenter {
 public:
  // The initial class is the one the combo shows first (-1: the first entry).
  tool_search_presenter(std::int32_t initial_class, const qmdb::database& db, RecentClasses& recent,
                        platform::window::modal_kit& dialogs, qmdb::number_format format);

  void attach(tool_search_view& view) { view_ = &view; }
  void initialize();
  // The kit's start: initialize(), a failure told in a box; false when it failed.
  bool start() override;
  void cancel() override { on_cancel(); }
  std::string window_name() const override { return "tool search"; }

  void on_search() { refresh_list(); }
  void on_list_classes();
  void on_all_classes_clicked();
  void on_all_machines_clicked();
  void on_option_clicked();
  void on_class_selected();
  void on_machine_selected();
  void on_filter_changed() { set_search_button_state(true); }
  void on_selection_changed();
  void on_list_double_click();
  void on_column_click(int column);
  // The text of a cell that is cached, cut to 260 characters; nothing for a row not yet read.
  std::optional<std::wstring> cell_text(std::int32_t row, int column);
  void on_cache_hint(std::int32_t first, std::int32_t last);
  void on_ok();
  void on_cancel();

  // The tool last shown (Tools.Nr), -1 for none.
  std::int32_t GetSelectedTool() const noexcept { return last_tool_; }
  const std::vector<qmdb::class_row>& class_rows() const noexcept { return class_rows_; }
  const tool_search_state& state() const noexcept { return state_; }
  std::int32_t class_id() const noexcept { return class_id_; }

 private:
  void fill_machines();
  void fill_classes();
  void select_class(std::int32_t id);
  void read_selected_class();
  void read_filters();
  void refresh_list();
  void show_selected_tool();
  void set_search_button_state(bool enable);
  void update_ok_button();
  void update_found_count();
  void save_state();
  void store_at_once(std::wstring_view value_name, std::int32_t value);
  void show_query_error(const std::wstring& text);

  const qmdb::database& db_;
  RecentClasses& recent_;
  platform::window::modal_kit& dialogs_;
  qmdb::number_format format_;
  tool_search_view* view_ = nullptr;

  qmdb::DBRecordset<ToolAssemblyItem> records_;
  tool_search_state state_{.descending = true};
  std::wstring dmc_, length_, radius_, arc_, nr_;
  std::int32_t initial_class_;
  std::int32_t class_id_ = -1;
  std::int32_t last_tool_ = -1;
  std::int32_t total_ = 0;
  std::vector<qmdb::class_row> class_rows_;
  std::vector<combo_entry> class_entries_;
  std::vector<combo_entry> machine_entries_;
  bool selecting_ = false;
};

}  // namespace qmte
