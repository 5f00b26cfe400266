#include "platform/window/qt_modal_kit.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "platform/window/message_box.h"

namespace platform::window {
namespace {

// The dialog lists the files with their details, each column as wide as its content, and grows to
// show them all (as far as the screen allows): a long file name or a date is never cut.
void show_columns_whole(QFileDialog& dialog) {
  dialog.setViewMode(QFileDialog::Detail);
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (!list || !files) return;
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list->header()->setStretchLastSection(false);
  // The folder's files arrive after the dialog opens, and the columns take their widths from
  // them once the list has laid them out: then the dialog grows by what the columns miss.
  QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, [&dialog, list] {
    QTimer::singleShot(0, &dialog, [&dialog, list] {
      list->header()->resizeSections(QHeaderView::ResizeToContents);
      const int missing = list->header()->length() - list->viewport()->width();
      if (missing <= 0) return;
      int width = dialog.width() + missing + list->verticalScrollBar()->sizeHint().width();
      if (const QScreen* screen = dialog.screen()) width = std::min(width, screen->availableGeometry().width());
      dialog.resize(width, dialog.height());
    });
  });
}

}  // namespace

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
  show_columns_whole(dialog);
  if (exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

int qt_modal_kit::exec(QDialog& dialog) { return dialog.exec(); }

}  // namespace platform::window
