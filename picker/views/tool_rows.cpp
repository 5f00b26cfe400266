/*
 * The model reports a row count and seven columns, and takes each cell's text from the presenter,
 * catching any failure. Before each paint, the view passes the first and last rows on screen to
 * its callback when they differ from the last pair passed. reset forgets that pair, so a new
 * search passes it again.
 */
#include "picker/views/tool_rows.h"

#include <QHeaderView>
#include <algorithm>

namespace qmte::views {

tool_rows_model::tool_rows_model(tool_search_presenter& presenter, QObject* parent)
    : QAbstractTableModel(parent), presenter_(presenter) {}

void tool_rows_model::set_row_count(std::int32_t rows) {
  beginResetModel();
  // A negative count becomes zero. The reset makes attached views drop all indexes they hold.
  rows_ = std::max(rows, 0);
  endResetModel();
}

void tool_rows_model::set_headers(const std::vector<std::wstring>& headers) {
  headers_.clear();
  for (const std::wstring& header : headers) headers_ << QString::fromStdWString(header);
  // Emitted for columns 0 to 6 whatever the number of headers; headerData returns nothing past the
  // list.
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QVariant tool_rows_model::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  try {
    // A row not yet read gives no text and paints empty.
    if (const auto text = presenter_.cell_text(index.row(), index.column())) return QString::fromStdWString(*text);
  } catch (...) {
    // Painting goes on; a cell that cannot be read stays empty.
  }
  return {};
}

QVariant tool_rows_model::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= headers_.size()) return {};
  return headers_[section];
}

tool_rows_view::tool_rows_view(QWidget* parent, std::function<void(std::int32_t, std::int32_t)> visible_rows)
    : QTableView(parent), visible_rows_(std::move(visible_rows)) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setSortIndicatorShown(true);
  horizontalHeader()->setHighlightSections(false);
  // The dialog sizes every column (tool_search_dialog::fit_columns), the last one too.
  horizontalHeader()->setStretchLastSection(false);
}

std::optional<std::pair<std::int32_t, std::int32_t>> tool_rows_view::rows_on_screen() const {
  if (model() == nullptr || model()->rowCount() == 0) return std::nullopt;
  // rowAt(0) is the row at the viewport's top, or -1 when no row lies there.
  const int first = rowAt(0);
  if (first < 0) return std::nullopt;
  int last = rowAt(viewport()->height() - 1);
  // When the rows end above the viewport's bottom, the last row of the model is the last one on
  // screen.
  if (last < 0) last = model()->rowCount() - 1;
  return std::make_pair(first, last);
}

int tool_rows_view::text_width(int column) const {
  int width = horizontalHeader()->sectionSizeHint(column);
  if (const auto on_screen = rows_on_screen())
    for (std::int32_t row = on_screen->first; row <= on_screen->second; ++row)
      width = std::max(width, sizeHintForIndex(model()->index(row, column)).width());
  return width;
}

void tool_rows_view::reset() {
  // With told_ cleared, the next paint reports its rows even when they equal the previous pair.
  told_.reset();
  QTableView::reset();
}

void tool_rows_view::paintEvent(QPaintEvent* event) {
  const auto on_screen = rows_on_screen();
  // Reporting comes before the base paint, so the presenter reads those rows before data asks for
  // their text.
  if (on_screen && on_screen != told_) {
    told_ = on_screen;
    visible_rows_(on_screen->first, on_screen->second);
  }
  QTableView::paintEvent(event);
}

}  // namespace qmte::views
