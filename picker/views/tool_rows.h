#pragma once
// The tool search's result list. The model knows only how many rows the search found; each cell's
// text comes from the presenter, which has it once the row was read. Before it paints, the view
// tells the presenter which rows are on screen, so exactly those are read - a search over thousands
// of tools reads only the rows the user sees.
#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <optional>

#include "picker/presenters/tool_search_presenter.h"

namespace qmte::views {

class tool_rows_model final : public QAbstractTableModel {
 public:
  tool_rows_model(tool_search_presenter& presenter, QObject* parent);

  void set_row_count(std::int32_t rows);
  void set_headers(const std::vector<std::wstring>& headers);

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 7; }
  // The cell's text once its row was read, else nothing.
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  tool_search_presenter& presenter_;
  std::int32_t rows_ = 0;
  QStringList headers_;
};

class tool_rows_view final : public QTableView {
 public:
  // `visible_rows` is told the first and last row on screen whenever they change.
  tool_rows_view(QWidget* parent, std::function<void(std::int32_t first, std::int32_t last)> visible_rows);

  // The rows on screen; nothing while the list is empty.
  std::optional<std::pair<std::int32_t, std::int32_t>> rows_on_screen() const;
  // The width the column needs to show its header and the texts of the rows on screen whole.
  int text_width(int column) const;
  // A new search: the rows on screen are told again at the next paint.
  void reset() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void(std::int32_t, std::int32_t)> visible_rows_;
  std::optional<std::pair<std::int32_t, std::int32_t>> told_;
};

}  // namespace qmte::views
