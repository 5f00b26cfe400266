/*
 * Builds the list picker's controls and sends each user action to list_picker_presenter inside
 * run_guarded, with this dialog as owner. The presenter drives the dialog through the
 * list_picker_view overrides: it sets texts and columns, clears and adds rows, reads the search
 * text and the selected row, and ends the dialog. Column widths are refitted when the dialog is
 * shown, when it is resized, and once after a batch of add_row calls, through fit_later_.
 */
#include "picker/views/list_picker_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "picker/core/guarded_handler.h"
#include "picker/presenters/column_widths.h"
#include "picker/views/dialog_units.h"
#include "picker/views/widen_within_screen.h"

namespace qmte::views {

list_picker_dialog::list_picker_dialog(list_picker_presenter& presenter, QWidget* parent)
    : QDialog(parent), presenter_(presenter) {
  label_ = new QLabel(this);
  search_edit_ = new QLineEdit(this);
  // The width is in dialog units, so it scales with the dialog's font.
  search_edit_->setFixedWidth(dialog_units_x(*this, 97));
  label_->setBuddy(search_edit_);
  search_button_ = new QPushButton(this);
  list_ = new QTreeWidget(this);
  list_->setRootIsDecorated(false);
  list_->setItemsExpandable(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // fit_columns sets every column's width, the last one included.
  list_->header()->setStretchLastSection(false);
  list_->setMinimumSize(dialog_units_x(*this, 314), dialog_units_y(*this, 90));
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);

  // The label sits above the edit in column 0 and the button beside the edit. Column 2 takes the
  // spare width, so both stay at the left.
  auto* search_row = new QGridLayout;
  search_row->addWidget(label_, 0, 0);
  search_row->addWidget(search_edit_, 1, 0);
  search_row->addWidget(search_button_, 1, 1);
  search_row->setColumnStretch(2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(search_row);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);

  connect(search_button_, &QPushButton::clicked, this, [this] { run_guarded(this, [&] { presenter_.on_search(); }); });
  connect(list_, &QTreeWidget::itemSelectionChanged, this,
          [this] { run_guarded(this, [&] { presenter_.on_selection_changed(); }); });
  connect(list_, &QTreeWidget::itemDoubleClicked, this,
          [this] { run_guarded(this, [&] { presenter_.on_double_click(); }); });
  connect(ok_, &QPushButton::clicked, this, [this] { run_guarded(this, [&] { presenter_.on_ok(); }); });
  // Cancel goes through reject, so the presenter decides how the dialog ends, as it does for
  // Escape.
  connect(cancel_, &QPushButton::clicked, this, &list_picker_dialog::reject);
}

void list_picker_dialog::set_texts(const std::wstring& caption, const std::wstring& label,
                                   const std::wstring& search_button) {
  setWindowTitle(QString::fromStdWString(caption));
  label_->setText(QString::fromStdWString(label));
  search_button_->setText(QString::fromStdWString(search_button));
}

void list_picker_dialog::set_columns(const std::vector<std::wstring>& headers) {
  QStringList labels;
  for (const std::wstring& header : headers) labels << QString::fromStdWString(header);
  list_->setColumnCount(static_cast<int>(labels.size()));
  list_->setHeaderLabels(labels);
}

std::wstring list_picker_dialog::search_text() const { return search_edit_->text().toStdWString(); }

void list_picker_dialog::set_search_text(const std::wstring& text) {
  search_edit_->setText(QString::fromStdWString(text));
}

void list_picker_dialog::clear_rows() { list_->clear(); }

void list_picker_dialog::add_row(const std::vector<std::wstring>& cells) {
  // Constructing the item with the list appends it as a top-level row.
  auto* item = new QTreeWidgetItem(list_);
  for (std::size_t column = 0; column < cells.size(); ++column)
    item->setText(static_cast<int>(column), QString::fromStdWString(cells[column]));
  // Many add_row calls in one go request a single fit, which runs after they have been handled.
  fit_later_.request();
}

void list_picker_dialog::fit_columns() {
  const QAbstractItemView& rows = *list_;  // where the widest text's width is public
  std::vector<int> contents;
  for (int column = 0; column < list_->columnCount(); ++column)
    contents.push_back(std::max(list_->header()->sectionSizeHint(column), rows.sizeHintForColumn(column)));
  // columns_fitting_content turns these needs and the viewport width into the widths to set.
  const std::vector<int> widths = columns_fitting_content(contents, list_->viewport()->width());
  for (std::size_t column = 0; column < widths.size(); ++column)
    list_->setColumnWidth(static_cast<int>(column), widths[column]);
  // Passes the excess of the columns over the viewport to widen_within_screen. For example, widths
  // that sum to 620 in a 600-pixel viewport pass 20; the value is negative when the columns fit.
  widen_within_screen(*this, std::accumulate(widths.begin(), widths.end(), 0) - list_->viewport()->width());
}

void list_picker_dialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs after the base handler, so the viewport already has its shown size.
  fit_columns();
}

void list_picker_dialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  fit_columns();
}

std::optional<std::size_t> list_picker_dialog::selected_row() const {
  const QList<QTreeWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  // Selection is single, so the first selected item is the row. Its top-level index is its
  // position in add_row order since the last clear_rows.
  return static_cast<std::size_t>(list_->indexOfTopLevelItem(selected.front()));
}

void list_picker_dialog::enable_ok(bool enabled) { ok_->setEnabled(enabled); }

void list_picker_dialog::reject() {
  // QDialog::reject is not called: the dialog closes only if the presenter ends it through end.
  run_guarded(this, [&] { presenter_.on_cancel(); });
}

}  // namespace qmte::views
