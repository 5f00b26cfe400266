#include "platform/window/qt_modal_kit.h"

#include <QApplication>
#include <QFileDialog>

#include "platform/window/message_box.h"

namespace platform::window {
qt_modal_kit::qt_modal_kit() { QApplication::setQuitOnLastWindowClosed(false); }

int qt_modal_kit::run(modal_presenter& presenter) {
  const std::unique_ptr<QDialog> dialog = dialogs_.make(presenter, QApplication::activeWindow());
  // A window that ended at its start (a failed start, quiet mode) is never shown.
  if (!presenter.start()) return IDCANCEL;
  return exec(*dialog);
}

std::optional<std::filesystem::path> qt_modal_kit::choose_file_to_open(const open_file_request& request) {
  QFileDialog dialog(nullptr, QString::fromStdWString(request.title),
                     QString::fromStdWString(request.initial_directory), QString::fromStdWString(request.filter));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.selectFile(QString::fromStdWString(request.file_name));
  if (exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

int qt_modal_kit::exec(QDialog& dialog) { return dialog.exec(); }

}  // namespace platform::window
