#pragma once
// The tool search's class combo: the recently used classes head its list and a dotted line sets
// them apart from the other classes. The line is drawn in the drop-down list only, never in the
// combo's own field.
#include <QComboBox>
#include <QStyledItemDelegate>

namespace qmte::views {

class recent_classes_delegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The entries 0 .. count - 1 are recent classes; the last of them gets the line below it.
  void set_recent_count(int count) { recent_count_ = count; }
  int recent_count() const { return recent_count_; }

  // Room for the line below the last recent class.
  static constexpr int separator_gap = 6;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  bool is_last_recent(const QModelIndex& index) const { return recent_count_ > 0 && index.row() == recent_count_ - 1; }
  int recent_count_ = 0;
};

class classes_combo final : public QComboBox {
 public:
  explicit classes_combo(QWidget* parent);
  recent_classes_delegate& delegate() const { return *delegate_; }

 private:
  recent_classes_delegate* delegate_;
};

}  // namespace qmte::views
