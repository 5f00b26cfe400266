/*
 * Builds the tool search dialog and sends each user action to tool_search_presenter, through
 * handle or run_guarded. The dialog holds class and machine choices, option boxes, four dimension
 * filters and a number filter, the result list, the tool picture and the found count. The
 * presenter drives the dialog through the tool_search_view overrides: texts, combo contents,
 * filters, the busy cursor, row count, sort indicator, selection and picture. The list's text
 * comes lazily through tool_rows_model. Each report of rows on screen requests a deferred
 * fit_columns, which widens the five filtered columns from their filters' widths and the last two
 * from their text.
 */
#include "picker/views/tool_search_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>
#include <numeric>

#include "picker/core/guarded_handler.h"
#include "picker/presenters/tool_search_controls.h"
#include "picker/views/classes_combo.h"
#include "picker/views/dialog_units.h"
#include "picker/views/widen_within_screen.h"
#include "picker/views/filter_edit.h"
#include "picker/views/tool_picture.h"
#include "picker/views/tool_rows.h"

namespace qmte::views {
namespace {

// A fixed pixel height, not in dialog units.
constexpr int picture_height = 140;

QString qt_text(const std::wstring& text) { return QString::fromStdWString(text); }

// Qt's -1 for no current item becomes nothing.
std::optional<std::size_t> index_or_none(int index) {
  if (index < 0) return std::nullopt;
  return static_cast<std::size_t>(index);
}

void fill_combo(QComboBox& combo, const std::vector<combo_entry>& entries) {
  combo.clear();
  // Each entry's id is kept as the item's data, but the view reports selections as positions in
  // the entries.
  for (const combo_entry& entry : entries) combo.addItem(qt_text(entry.name), entry.id);
}

}  // namespace

tool_search_dialog::tool_search_dialog(tool_search_presenter& presenter, QWidget* parent)
    : QDialog(parent), presenter_(presenter) {
  setWindowTitle(QStringLiteral("Tool Assembly by Class Selector"));
  // The controls must exist before the layout and the connections use them.
  build_controls();
  lay_out_controls();
  connect_controls();
}

void tool_search_dialog::build_controls() {
  classes_ = new classes_combo(this);
  classes_->setFixedWidth(dialog_units_x(*this, 140));
  list_classes_ = new QPushButton(QStringLiteral("List"), this);
  // Not auto-default, so focusing List does not make Enter press it.
  list_classes_->setAutoDefault(false);
  all_classes_ = new QCheckBox(QStringLiteral("All"), this);
  machines_ = new QComboBox(this);
  machines_->setFixedWidth(dialog_units_x(*this, 140));
  all_machines_ = new QCheckBox(QStringLiteral("All"), this);
  with_cut_data_ = new QCheckBox(QStringLiteral("Tool Assemblies with Corresponding Records"), this);
  preferred_only_ = new QCheckBox(QStringLiteral("Only preferred tools"), this);
  // Four dimension filters; set_dimension_chars limits the characters they take.
  for (filter_edit*& edit : dimensions_) {
    edit = new filter_edit(this);
    edit->setFixedWidth(dialog_units_x(*this, 40));
  }
  number_ = new QLineEdit(this);
  number_->setFixedWidth(dialog_units_x(*this, 40));
  search_ = new QPushButton(QStringLiteral("Search"), this);
  model_ = new tool_rows_model(presenter_, this);
  // Called from the view's paintEvent with the first and last rows on screen.
  list_ = new tool_rows_view(this, [this](std::int32_t first, std::int32_t last) {
    try {
      presenter_.on_cache_hint(first, last);
    } catch (...) {
      // Called while the list paints: rows that could not be read stay empty.
    }
    fit_later_.request();  // the texts just read may need wider columns
  });
  list_->setModel(model_);
  list_->setMinimumSize(dialog_units_x(*this, 406), dialog_units_y(*this, 121));
  picture_ = new tool_picture(this);
  picture_->setFixedHeight(picture_height);
  found_count_ = new QLabel(this);
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  // Not auto-default, so focusing Cancel does not take Enter away from OK or Search.
  cancel_->setAutoDefault(false);
}

void tool_search_dialog::lay_out_controls() {
  auto* choice = new QHBoxLayout;
  choice->addWidget(classes_);
  choice->addWidget(list_classes_);
  choice->addWidget(all_classes_);
  choice->addStretch();
  choice->addWidget(machines_);
  choice->addWidget(all_machines_);

  auto* options = new QHBoxLayout;
  options->addWidget(with_cut_data_);
  options->addStretch();
  options->addWidget(preferred_only_);
  // The spacing is the All box's width plus the row spacing, so the option's right edge lines up
  // with the machine combo's right edge in the row above.
  options->addSpacing(all_machines_->sizeHint().width() + choice->spacing());

  // The filters touch each other, so each lies above the column it filters.
  auto* filters = new QHBoxLayout;
  filters->setSpacing(0);
  for (filter_edit* edit : dimensions_) filters->addWidget(edit);
  filters->addWidget(number_);
  // The stretch keeps Search at the right edge, apart from the filters.
  filters->addStretch();
  filters->addWidget(search_);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(found_count_);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choice);
  layout->addLayout(options);
  layout->addLayout(filters);
  layout->setSpacing(dialog_units_y(*this, 3));
  // Stretch factor 1: the list takes the dialog's extra height.
  layout->addWidget(list_, 1);
  layout->addWidget(picture_);
  layout->addLayout(buttons);
}

void tool_search_dialog::connect_controls() {
  // handle calls the named presenter handler inside run_guarded.
  connect(search_, &QPushButton::clicked, this, [this] { handle(&tool_search_presenter::on_search); });
  connect(list_classes_, &QPushButton::clicked, this, [this] { handle(&tool_search_presenter::on_list_classes); });
  connect(all_classes_, &QCheckBox::clicked, this, [this] { handle(&tool_search_presenter::on_all_classes_clicked); });
  connect(all_machines_, &QCheckBox::clicked, this,
          [this] { handle(&tool_search_presenter::on_all_machines_clicked); });
  // Both option boxes share one handler.
  for (QCheckBox* option : {preferred_only_, with_cut_data_})
    connect(option, &QCheckBox::clicked, this, [this] { handle(&tool_search_presenter::on_option_clicked); });
  // activated is emitted only for the user's choice, not for setCurrentIndex from the presenter.
  connect(classes_, &QComboBox::activated, this, [this] { handle(&tool_search_presenter::on_class_selected); });
  connect(machines_, &QComboBox::activated, this, [this] { handle(&tool_search_presenter::on_machine_selected); });
  // textChanged is emitted on setText as well, which is why write_filters blocks these five edits.
  for (QLineEdit* edit : {static_cast<QLineEdit*>(dimensions_[0]), static_cast<QLineEdit*>(dimensions_[1]),
                          static_cast<QLineEdit*>(dimensions_[2]), static_cast<QLineEdit*>(dimensions_[3]), number_})
    connect(edit, &QLineEdit::textChanged, this, [this] { handle(&tool_search_presenter::on_filter_changed); });
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { handle(&tool_search_presenter::on_selection_changed); });
  connect(list_, &QTableView::doubleClicked, this, [this] { handle(&tool_search_presenter::on_list_double_click); });
  // The handler needs the clicked column, so it calls run_guarded directly rather than handle.
  connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { run_guarded(this, [&] { presenter_.on_column_click(column); }); });
  connect(ok_, &QPushButton::clicked, this, [this] { handle(&tool_search_presenter::on_ok); });
  connect(cancel_, &QPushButton::clicked, this, &tool_search_dialog::reject);
}

void tool_search_dialog::handle(void (tool_search_presenter::*handler)()) {
  // std::invoke calls the member function pointer on presenter_.
  run_guarded(this, [this, handler] { std::invoke(handler, presenter_); });
}

// Escape, the close box and Cancel all reach on_cancel; the dialog closes only if the presenter
// ends it.
void tool_search_dialog::reject() { handle(&tool_search_presenter::on_cancel); }

QLineEdit* tool_search_dialog::filter(int column) const {
  // Columns 0 to 3 are the dimension filters and 4 is the number. For any other column, at throws
  // std::out_of_range.
  if (column == 4) return number_;
  return dimensions_.at(static_cast<std::size_t>(column));
}

void tool_search_dialog::set_texts(const tool_search_texts& texts) {
  setWindowTitle(qt_text(texts.caption));
  all_classes_->setText(qt_text(texts.all_classes));
  search_->setText(qt_text(texts.search));
  list_classes_->setText(qt_text(texts.list_classes));
  all_machines_->setText(qt_text(texts.all_machines));
  preferred_only_->setText(qt_text(texts.preferred_only));
  with_cut_data_->setText(qt_text(texts.nonempty_tools));
  // The column headers go to the model, which reports a change for all seven columns.
  model_->set_headers(texts.columns);
}

void tool_search_dialog::set_dimension_chars(const std::wstring& allowed) {
  for (filter_edit* edit : dimensions_) edit->set_allowed_chars(allowed);
}

void tool_search_dialog::set_machines(const std::vector<combo_entry>& entries, std::optional<std::size_t> selected) {
  fill_combo(*machines_, entries);
  // -1 leaves no machine selected.
  machines_->setCurrentIndex(selected ? static_cast<int>(*selected) : -1);
}

std::optional<std::size_t> tool_search_dialog::selected_machine() const {
  return index_or_none(machines_->currentIndex());
}

void tool_search_dialog::enable_machines(bool enabled) { machines_->setEnabled(enabled); }

void tool_search_dialog::set_classes(const std::vector<combo_entry>& entries, std::size_t recent_count) {
  classes_->delegate().set_recent_count(static_cast<int>(recent_count));
  fill_combo(*classes_, entries);
}

void tool_search_dialog::select_class(std::optional<std::size_t> index) {
  classes_->setCurrentIndex(index ? static_cast<int>(*index) : -1);
}

std::optional<std::size_t> tool_search_dialog::selected_class() const {
  return index_or_none(classes_->currentIndex());
}

void tool_search_dialog::enable_classes(bool enabled) {
  classes_->setEnabled(enabled);
  list_classes_->setEnabled(enabled);
}

void tool_search_dialog::write_filters(const tool_search_filters& filters) {
  // The dialog writes them; only the user's changes count as changes.
  const QSignalBlocker blockers[] = {QSignalBlocker(dimensions_[0]), QSignalBlocker(dimensions_[1]),
                                     QSignalBlocker(dimensions_[2]), QSignalBlocker(dimensions_[3]),
                                     QSignalBlocker(number_)};
  // The check boxes signal only on clicked, which setChecked does not emit, so they need no
  // blockers.
  all_classes_->setChecked(filters.show_all_classes);
  all_machines_->setChecked(filters.show_all_machines);
  preferred_only_->setChecked(filters.preferred_only);
  with_cut_data_->setChecked(filters.with_cut_data);
  // In the order of filter's columns: dmc, length, radius, arc, nr.
  const std::wstring* texts[] = {&filters.dmc, &filters.length, &filters.radius, &filters.arc, &filters.nr};
  for (int column = 0; column < 5; ++column) filter(column)->setText(qt_text(*texts[column]));
}

tool_search_filters tool_search_dialog::read_filters() const {
  return {.show_all_classes = all_classes_->isChecked(),
          .show_all_machines = all_machines_->isChecked(),
          .preferred_only = preferred_only_->isChecked(),
          .with_cut_data = with_cut_data_->isChecked(),
          .dmc = filter(0)->text().toStdWString(),
          .length = filter(1)->text().toStdWString(),
          .radius = filter(2)->text().toStdWString(),
          .arc = filter(3)->text().toStdWString(),
          .nr = filter(4)->text().toStdWString()};
}

void tool_search_dialog::set_busy(bool busy) {
  // A repeated call does nothing, so each override cursor that is set is restored exactly once.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void tool_search_dialog::set_row_count(std::int32_t rows) { model_->set_row_count(rows); }

void tool_search_dialog::show_sort(int column, bool descending) {
  // Qt draws the downward arrow for its ascending order; the list shows it for a descending sort.
  list_->horizontalHeader()->setSortIndicator(column, descending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void tool_search_dialog::select_row(std::int32_t row) {
  const QModelIndex index = model_->index(row, 0);
  // Makes the row current and selects it whole. This emits selectionChanged, so
  // on_selection_changed runs as it would for a click.
  list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // Scrolls only when the row is off screen.
  list_->scrollTo(index, QAbstractItemView::EnsureVisible);
}

std::optional<std::int32_t> tool_search_dialog::selected_row() const {
  const QModelIndexList selected = list_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return std::nullopt;
  return selected.front().row();
}

void tool_search_dialog::show_drawing(const platform::_variant_t& drawing) { picture_->set_drawing(drawing); }

void tool_search_dialog::enable_search(bool enabled) {
  search_->setEnabled(enabled);
  // After a change of the filters Enter searches, after a search it confirms.
  search_->setDefault(enabled);
  // Exactly one of Search and OK is the default button at a time.
  ok_->setDefault(!enabled);
}

void tool_search_dialog::enable_ok(bool enabled) { ok_->setEnabled(enabled); }

void tool_search_dialog::set_found_count(const std::wstring& text) { found_count_->setText(qt_text(text)); }

void tool_search_dialog::fit_columns() {
  std::vector<int> filter_widths;
  // The current widths of the five filters that lie above columns 0 to 4.
  for (int column = 0; column < 5; ++column) filter_widths.push_back(filter(column)->width());
  const std::vector<int> widths =
      tool_list_column_widths(filter_widths, list_->viewport()->width(), {list_->text_width(5), list_->text_width(6)});
  for (std::size_t column = 0; column < widths.size(); ++column)
    list_->setColumnWidth(static_cast<int>(column), widths[column]);
  // The excess of the columns over the viewport goes to widen_within_screen; it is negative when
  // they fit.
  widen_within_screen(*this, std::accumulate(widths.begin(), widths.end(), 0) - list_->viewport()->width());
}

void tool_search_dialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The viewport's width has changed, so the columns are refitted.
  fit_columns();
}

void tool_search_dialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs after the base handler, so the filters and viewport have their shown sizes.
  fit_columns();
}

}  // namespace qmte::views
