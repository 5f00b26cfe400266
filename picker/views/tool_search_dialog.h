#pragma once
// The tool search over tool_search_presenter: class and machine choice, the options, five minimum
// values above the columns they filter, the result list sorted by a click on its header, the
// selected tool's picture, the found count, OK and Cancel.
#include <QDialog>
#include <array>

#include "picker/presenters/tool_search_presenter.h"
#include "picker/views/deferred_call.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qmte::views {

class classes_combo;
class filter_edit;
class tool_picture;
class tool_rows_model;
class tool_rows_view;

class tool_search_dialog final : public QDialog, public tool_search_view {
 public:
  tool_search_dialog(tool_search_presenter& presenter, QWidget* parent);

  void set_texts(const tool_search_texts& texts) override;
  void set_dimension_chars(const std::wstring& allowed) override;
  void set_machines(const std::vector<combo_entry>& entries, std::optional<std::size_t> selected) override;
  std::optional<std::size_t> selected_machine() const override;
  void enable_machines(bool enabled) override;
  void set_classes(const std::vector<combo_entry>& entries, std::size_t recent_count) override;
  void select_class(std::optional<std::size_t> index) override;
  std::optional<std::size_t> selected_class() const override;
  void enable_classes(bool enabled) override;
  void write_filters(const tool_search_filters& filters) override;
  tool_search_filters read_filters() const override;
  void set_busy(bool busy) override;
  void set_row_count(std::int32_t rows) override;
  void show_sort(int column, bool descending) override;
  void select_row(std::int32_t row) override;
  std::optional<std::int32_t> selected_row() const override;
  void show_drawing(const platform::_variant_t& drawing) override;
  void enable_search(bool enabled) override;
  void enable_ok(bool enabled) override;
  void set_found_count(const std::wstring& text) override;
  void end(int result) override { done(result); }
  QWidget* box_owner() const override { return const_cast<tool_search_dialog*>(this); }

  // Escape and the close box cancel through the presenter.
  void reject() override;

  // The controls, for tests and screenshots.
  classes_combo* class_combo() const { return classes_; }
  QComboBox* machine_combo() const { return machines_; }
  QPushButton* list_classes_button() const { return list_classes_; }
  QCheckBox* all_classes_check() const { return all_classes_; }
  QCheckBox* all_machines_check() const { return all_machines_; }
  // DMC, length, radius, angle and number, as the columns 0 to 4.
  QLineEdit* filter(int column) const;
  QPushButton* search_button() const { return search_; }
  tool_rows_view* list() const { return list_; }
  tool_rows_model* rows() const { return model_; }
  tool_picture* picture() const { return picture_; }
  QLabel* found_count() const { return found_count_; }
  QPushButton* ok_button() const { return ok_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void build_controls();
  void lay_out_controls();
  void connect_controls();
  // Columns 0 to 4 as wide as the filters above them, 5 and 6 as wide as their texts on screen,
  // sharing the rest.
  void fit_columns();
  // Runs a handler of the presenter so that nothing it throws leaves the window kit.
  void handle(void (tool_search_presenter::*handler)());

  tool_search_presenter& presenter_;
  classes_combo* classes_ = nullptr;
  QPushButton* list_classes_ = nullptr;
  QCheckBox* all_classes_ = nullptr;
  QComboBox* machines_ = nullptr;
  QCheckBox* all_machines_ = nullptr;
  QCheckBox* with_cut_data_ = nullptr;
  QCheckBox* preferred_only_ = nullptr;
  std::array<filter_edit*, 4> dimensions_{};
  QLineEdit* number_ = nullptr;
  QPushButton* search_ = nullptr;
  tool_rows_model* model_ = nullptr;
  tool_rows_view* list_ = nullptr;
  tool_picture* picture_ = nullptr;
  QLabel* found_count_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool busy_ = false;
  deferred_call fit_later_{this, [this] { fit_columns(); }};  // once the rows just read are drawn
};

}  // namespace qmte::views
