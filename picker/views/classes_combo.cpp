/*
 * Gives the class combo a delegate that draws a dotted separator under the last recent class in
 * the drop-down list. sizeHint makes that one row separator_gap pixels taller, and paint draws the
 * item in the upper part and the line in the gap; every other row is left to QStyledItemDelegate.
 */
#include "picker/views/classes_combo.h"

#include <QPainter>

namespace qmte::views {

QSize recent_classes_delegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  if (is_last_recent(index)) size.rheight() += separator_gap;
  return size;
}

void recent_classes_delegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  if (!is_last_recent(index)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem item = option;
  item.rect.setHeight(option.rect.height() - separator_gap);
  QStyledItemDelegate::paint(painter, item, index);
  painter->save();
  painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
  // The line lies in the middle of the gap: for a row at top 0 that is 26 high, the item gets 20,
  // its bottom is 19, and y = 19 + 1 + 3 = 23.
  const int y = item.rect.bottom() + 1 + separator_gap / 2;
  painter->drawLine(option.rect.left(), y, option.rect.right(), y);
  painter->restore();
}

classes_combo::classes_combo(QWidget* parent) : QComboBox(parent), delegate_(new recent_classes_delegate(this)) {
  setItemDelegate(delegate_);
}

}  // namespace qmte::views
