#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "platform/window/application_guard.h"
#include "platform/window/qt_sink.h"

namespace platform::window {
namespace {

// A message box that Escape and the close box can dismiss only when it has a cancel answer.
class box_dialog final : public QMessageBox {
 public:
  box_dialog(QWidget* owner, bool cancellable) : QMessageBox(owner), cancellable_(cancellable) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!cancellable_ && event->matches(QKeySequence::Cancel)) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }

  void closeEvent(QCloseEvent* event) override {
    if (!cancellable_) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }

 private:
  bool cancellable_;
};

QMessageBox::Icon qt_icon(box_icon icon) {
  switch (icon) {
    case box_icon::error: return QMessageBox::Critical;
    case box_icon::question: return QMessageBox::Question;
    case box_icon::warning: return QMessageBox::Warning;
    case box_icon::information: return QMessageBox::Information;
    case box_icon::none: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

int qt_sink::show(const message_box_request& request) {
  application_guard application;
  const box_layout box = lay_out(request);

  box_dialog dialog(request.owner, box.cancel_answer.has_value());
  dialog.setWindowTitle(QString::fromStdWString(box.caption));
  dialog.setTextFormat(Qt::PlainText);  // a "<" in a message is text, not markup
  dialog.setText(QString::fromStdWString(box.text));
  dialog.setIcon(qt_icon(box.icon));

  std::vector<QPushButton*> buttons;
  for (const box_button& button : box.buttons) {
    // One role for every button keeps them in the given order, left to right, whatever order
    // the platform's button-box layout would give buttons of different roles.
    QPushButton* pushed = dialog.addButton(QString::fromStdWString(button.caption), QMessageBox::ActionRole);
    if (box.cancel_answer == button.answer) dialog.setEscapeButton(pushed);
    buttons.push_back(pushed);
  }
  dialog.setDefaultButton(buttons[box.default_index]);

  dialog.exec();

  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (dialog.clickedButton() == buttons[i]) return box.buttons[i].answer;
  // Only an event loop that was told to quit ends the box without a button.
  return box.cancel_answer.value_or(box.default_answer());
}

}  // namespace platform::window

extern "C" __attribute__((visibility("default"))) platform::window::message_sink* qm_window_qt_sink() {
  static platform::window::qt_sink sink;
  return &sink;
}
