// The main window and the result dialog over Qt, or their headless stand-in.
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "export/frame/program_window.h"
#include "export/frame/qt_result_dialog.h"
#include "platform/window/application_guard.h"
#include "platform/window/message_box.h"

namespace qmesprit {
namespace {

// The frame window. While it holds a result dialog, closing the window dismisses the dialog, as
// OK does; without one the program is busy and cannot be closed.
class main_frame final : public QMainWindow {
 protected:
  void closeEvent(QCloseEvent* event) override {
    if (auto* result = qobject_cast<QDialog*>(centralWidget())) {
      result->accept();
      event->accept();
    } else {
      event->ignore();
    }
  }
};

class qt_program_window final : public program_window {
 public:
  qt_program_window(int& argc, char** argv) : application_(argc, argv) {
    frame_.setWindowIcon(program_icon());
    frame_.setStatusBar(new QStatusBar(&frame_));
  }

  void set_title(const std::wstring& title) override {
    title_ = title;
    frame_.setWindowTitle(QString::fromStdWString(title));
  }
  std::wstring title() const override { return title_; }
  void show() override {
    if (frame_.isVisible()) return;
    // In the middle of the screen, where a window manager would put it; without one Qt leaves a
    // main window in the top-left corner.
    frame_.adjustSize();
    centre();
    frame_.show();
    // Painted once before the export keeps the program from painting; nothing waits yet.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

  // The dialog is the frame's content, not a window of its own over an empty frame: one window
  // with the dialog's title, the message, OK and the status bar, as wide as the message's longest
  // line where the screen allows. Returns when OK or the window's close box dismissed it.
  void show_result(const result_dialog_request& request) override {
    const result_dialog_layout layout = lay_out_result_dialog(request, title());
    auto* dialog = new msg_box_dlg(layout, &frame_);
    // The dialog opened as wide as its lines need; the frame's layout resizes it once it is shown.
    const int dialog_width = dialog->width();
    dialog->setWindowFlags(Qt::Widget);
    frame_.setCentralWidget(dialog);
    frame_.setWindowTitle(dialog->windowTitle());
    frame_.show();
    const int decoration = frame_.frameGeometry().width() - frame_.width();
    const int widest = frame_.screen()->availableGeometry().width() - decoration;
    frame_.resize(std::min(dialog_width, widest), dialog->height() + frame_.statusBar()->sizeHint().height());
    centre();
    frame_.activateWindow();
    dialog->ok_button()->setFocus();
    dialog->exec();
    delete frame_.takeCentralWidget();
    frame_.setWindowTitle(QString::fromStdWString(title_));
  }

 private:
  void centre() { frame_.move(frame_.screen()->availableGeometry().center() - frame_.rect().center()); }

  platform::window::application_guard application_;
  main_frame frame_;
  std::wstring title_;
};

}  // namespace

std::unique_ptr<program_window> make_program_window(int& argc, char** argv) {
  if (platform::window::choose_sink_kind() == platform::window::sink_kind::headless)
    return std::make_unique<headless_program_window>();
  return std::make_unique<qt_program_window>(argc, argv);
}

}  // namespace qmesprit
