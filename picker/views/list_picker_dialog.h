#pragma once
// The tool-list and machine pickers over list_picker_presenter: a name field with its search
// button, the result list, OK and Cancel.
#include <QDialog>

#include "picker/presenters/list_picker_presenter.h"
#include "picker/views/deferred_call.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qmte::views {

class list_picker_dialog final : public QDialog, public list_picker_view {
 public:
  list_picker_dialog(list_picker_presenter& presenter, QWidget* parent);

  void set_texts(const std::wstring& caption, const std::wstring& label, const std::wstring& search_button) override;
  void set_columns(const std::vector<std::wstring>& headers) override;
  std::wstring search_text() const override;
  void set_search_text(const std::wstring& text) override;
  void clear_rows() override;
  void add_row(const std::vector<std::wstring>& cells) override;
  std::optional<std::size_t> selected_row() const override;
  void enable_ok(bool enabled) override;
  void end(int result) override { done(result); }
  QWidget* box_owner() const override { return const_cast<list_picker_dialog*>(this); }

  // Escape and the close box cancel through the presenter.
  void reject() override;

  QLineEdit* search_edit() const { return search_edit_; }
  QPushButton* search_button() const { return search_button_; }
  QTreeWidget* list() const { return list_; }
  QPushButton* ok_button() const { return ok_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Every column as wide as its widest text, the list's spare width shared.
  void fit_columns();

  list_picker_presenter& presenter_;
  QLabel* label_;
  QLineEdit* search_edit_;
  QPushButton* search_button_;
  QTreeWidget* list_;
  QPushButton* ok_;
  QPushButton* cancel_;
  deferred_call fit_later_{this, [this] { fit_columns(); }};  // once the rows of a search are all in
};

}  // namespace qmte::views
