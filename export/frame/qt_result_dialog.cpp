#include "export/frame/qt_result_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace qmesprit {
namespace {

// The dialog's size for a short message.
constexpr QSize usual_size(560, 240);

}  // namespace

QIcon program_icon() { return QApplication::style()->standardIcon(QStyle::SP_ComputerIcon); }

msg_box_dlg::msg_box_dlg(const result_dialog_layout& layout, QWidget* parent)
    : QDialog(parent), icon_(new QLabel(this)), text_(new QPlainTextEdit(this)), ok_(new QPushButton("OK", this)) {
  setWindowTitle(QString::fromStdWString(layout.title));

  const int icon_size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon_->setPixmap(program_icon().pixmap(icon_size, icon_size));
  icon_->setVisible(layout.shows_icon);

  text_->setPlainText(QString::fromStdWString(layout.text));
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // A line wider than the dialog can grow wraps at the text area's edge: a warning is read
  // without scrolling sideways.
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* grid = new QGridLayout(this);
  grid->addWidget(icon_, 0, 0, Qt::AlignTop);
  grid->addWidget(text_, 0, 1);
  grid->addWidget(ok_, 1, 1, Qt::AlignRight);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(0, 1);
  int width = width_for_whole_lines();
  if (const QScreen* shown_on = screen()) width = std::min(width, shown_on->availableGeometry().width());
  resize(width, usual_size.height());
  ok_->setFocus();
}

int msg_box_dlg::width_for_whole_lines() const {
  int widest_line = 0;
  const QFontMetrics metrics = text_->fontMetrics();
  for (const QString& line : text_->toPlainText().split(QLatin1Char('\n')))
    widest_line = std::max(widest_line, metrics.horizontalAdvance(line));
  // Around the lines: the document's margins, the area's frame, and room for a vertical scroll
  // bar, which a long text needs; around the area: the icon, the spacing and the margins.
  const int text_width = widest_line + 2 * static_cast<int>(std::ceil(text_->document()->documentMargin())) +
                         2 * text_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, text_) +
                         metrics.averageCharWidth();
  const int around_text = layout()->sizeHint().width() - text_->sizeHint().width();
  return std::max(usual_size.width(), around_text + text_width);
}

}  // namespace qmesprit
