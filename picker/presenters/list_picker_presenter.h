#pragma once
// The two small pickers, tool lists and machines: find rows by the beginning of their name, pick one,
// confirm. The confirmed number becomes the connecting user's active tool list or machine in
// UserSettings, and the main window starts the port application with it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "picker/db/database.h"
#include "platform/window/modal_kit.h"

class QWidget;

namespace qmte {

enum class list_kind { tool_lists, machines };

class list_picker_view {
 public:
  virtual ~list_picker_view() = default;
  virtual void set_texts(const std::wstring& caption, const std::wstring& label, const std::wstring& search_button) = 0;
  // Equal widths, full-row selection.
  virtual void set_columns(const std::vector<std::wstring>& headers) = 0;
  virtual std::wstring search_text() const = 0;
  virtual void set_search_text(const std::wstring& text) = 0;
  virtual void clear_rows() = 0;
  virtual void add_row(const std::vector<std::wstring>& cells) = 0;
  // The row selected, counted in the order of add_row.
  virtual std::optional<std::size_t> selected_row() const = 0;
  virtual void enable_ok(bool enabled) = 0;
  virtual void end(int result) = 0;
  virtual QWidget* box_owner() const { return nullptr; }
};

class list_picker_presenter final : public platform::window::modal_presenter {
 public:
  list_picker_presenter(list_kind kind, const qmdb::database& db) : kind_(kind), db_(db) {}

  void attach(list_picker_view& view) { view_ = &view; }
  // Texts and columns, then every row (the search text starts empty).
  void initialize();
  // The kit's start: initialize(), a failure told in a box; false when it failed.
  bool start() override;
  void cancel() override { on_cancel(); }
  std::string window_name() const override;
  // Execute Search.
  void on_search();
  void on_selection_changed();
  void on_ok();
  void on_double_click() { on_ok(); }
  void on_cancel();

  list_kind kind() const noexcept { return kind_; }
  // The confirmed number; -1 when nothing was confirmed.
  std::int32_t GetSelection() const noexcept { return chosen_; }

 private:
  std::optional<std::int32_t> selected_number() const;
  void update_ok_button();
  // Records the choice in UserSettings; false after an error box.
  bool set_active(std::int32_t number);

  list_kind kind_;
  const qmdb::database& db_;
  list_picker_view* view_ = nullptr;
  std::vector<std::int32_t> row_numbers_;
  std::int32_t chosen_ = -1;
};

}  // namespace qmte
