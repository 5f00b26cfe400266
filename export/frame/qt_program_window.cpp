// The main window and the result dialog over Qt, or their headless stand-in.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>

#include "export/frame/program_window.h"
#include "export/frame/qt_result_dialog.h"
#include "platform/window/application_guard.h"
#include "platform/window/message_box.h"

namespace qmesprit {
namespace {

class qt_program_window final : public program_window {
 public:
  qt_program_window(int& argc, char** argv) : application_(argc, argv) {
    frame_.setWindowIcon(program_icon());
    frame_.setStatusBar(new QStatusBar(&frame_));
  }

  void set_title(const std::wstring& title) override { frame_.setWindowTitle(QString::fromStdWString(title)); }
  std::wstring title() const override { return frame_.windowTitle().toStdWString(); }
  void show() override {
    if (frame_.isVisible()) return;
    // In the middle of the screen, where a window manager would put it; without one Qt leaves a
    // main window in the top-left corner, and the result dialog over it with it.
    frame_.adjustSize();
    frame_.move(frame_.screen()->availableGeometry().center() - frame_.rect().center());
    frame_.show();
    // Painted once before the export keeps the program from painting; nothing waits yet.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

  void show_result(const result_dialog_request& request) override {
    msg_box_dlg dialog(lay_out_result_dialog(request, title()), &frame_);
    dialog.move(frame_.geometry().center() - dialog.rect().center());
    frame_.repaint();  // painted behind the dialog, which it cannot be while the export runs
    dialog.exec();
  }

 private:
  platform::window::application_guard application_;
  QMainWindow frame_;
};

}  // namespace

std::unique_ptr<program_window> make_program_window(int& argc, char** argv) {
  if (platform::window::choose_sink_kind() == platform::window::sink_kind::headless)
    return std::make_unique<headless_program_window>();
  return std::make_unique<qt_program_window>(argc, argv);
}

}  // namespace qmesprit
