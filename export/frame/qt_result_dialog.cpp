#include "export/frame/qt_result_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace qmesprit {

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
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* grid = new QGridLayout(this);
  grid->addWidget(icon_, 0, 0, Qt::AlignTop);
  grid->addWidget(text_, 0, 1);
  grid->addWidget(ok_, 1, 1, Qt::AlignRight);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(0, 1);
  resize(560, 240);
  ok_->setFocus();
}

}  // namespace qmesprit
