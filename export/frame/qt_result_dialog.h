#pragma once
// The Qt view of the result dialog (msg_box_dlg): the icon at the upper left, the message in a
// read-only text area that can be selected and copied, and the OK button at the lower right. The
// dialog opens wide enough for its longest line, as far as the screen allows; a longer line
// wraps, so no line has to be scrolled sideways. The text area grows with the dialog; the button
// keeps to the corner.
#include <QDialog>

#include "export/frame/result_dialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qmesprit {

class msg_box_dlg final : public QDialog {
 public:
  msg_box_dlg(const result_dialog_layout& layout, QWidget* parent);

  QLabel* icon() const { return icon_; }
  QPlainTextEdit* text() const { return text_; }
  QPushButton* ok_button() const { return ok_; }

 private:
  // The width at which every line of the text shows whole, at least the dialog's usual width.
  int width_for_whole_lines() const;

  QLabel* icon_;
  QPlainTextEdit* text_;
  QPushButton* ok_;
};

// The program's icon, for the main window and the dialog.
QIcon program_icon();

}  // namespace qmesprit
