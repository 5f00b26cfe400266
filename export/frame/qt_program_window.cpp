// The main window and the result dialog over Qt, or their headless stand-in.
#include <QMainWindow>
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
  void show() override { frame_.show(); }

  void show_result(const result_dialog_request& request) override {
    msg_box_dlg dialog(lay_out_result_dialog(request, title()), &frame_);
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
