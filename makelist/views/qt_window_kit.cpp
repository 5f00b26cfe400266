/*
 * Runs the main window and the open-file dialog as modal Qt dialogs, each through the virtual exec
 * so tests can play them. The presenter is attached and activated before its window is shown.
 */
#include "makelist/views/qt_window_kit.h"

#include <QFileDialog>

#include "makelist/views/main_window.h"

namespace makelist::views {

window_end qt_window_kit::run_main_window(main_presenter& presenter) {
  main_window window(presenter);
  presenter.attach(window);
  presenter.activate();
  // In quiet mode the window may have ended before anybody saw it.
  if (!presenter.end()) exec(window);
  // A window that closed without the presenter recording an end counts as ending the program.
  return presenter.end().value_or(window_end::program_ends);
}

std::optional<std::filesystem::path> qt_window_kit::ShowOpenDialog(const open_file_request& request) {
  QFileDialog dialog(nullptr, QString::fromStdWString(request.title), QString::fromStdWString(request.initial_directory),
                     QString::fromStdWString(request.filter));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.selectFile(QString::fromStdWString(request.file_name));
  // Cancelling, or accepting with no file selected, yields no path.
  if (exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

int qt_window_kit::exec(QDialog& dialog) { return dialog.exec(); }

}  // namespace makelist::views
