#pragma once
// The main window Form1 over Qt Widgets: the picture band with the version, the list's header in
// a grid of labels and fields (list name and NC program, machine and material, description with
// the material's description beside it, user), OK and Cancel; each change and click is handed to
// the presenter. The window takes the size its content needs. OK and Cancel are plain buttons:
// Return in a field presses neither (Return on a focused one presses it, as in every window),
// Escape presses Cancel; there is no close box.
#include <QDialog>
#include <map>

#include "makelist/window/main_presenter.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace makelist::views {

class main_window final : public QDialog, public main_view {
 public:
  explicit main_window(main_presenter& presenter);

  void set_caption(const std::wstring& caption) override;
  void set_label(window_field field, const std::wstring& text) override;
  void set_entries(window_field field, const std::vector<std::wstring>& entries) override;
  void set_text(window_field field, const std::wstring& text) override;
  std::wstring text(window_field field) const override;
  void set_material_info(const std::wstring& text) override;
  void set_version_info(const std::wstring& text) override;
  void close() override;

  // The controls, for tests and screenshots.
  QLineEdit* edit(window_field field) const;
  QComboBox* combo(window_field field) const;
  QLabel* label(window_field field) const { return labels_.at(field); }
  QLabel* material_info() const { return material_info_; }
  QLabel* version_info() const { return version_info_; }
  QPushButton* ok_button() const { return ok_; }
  QPushButton* cancel_button() const { return cancel_; }

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  main_presenter& presenter_;
  std::map<window_field, QLabel*> labels_;
  std::map<window_field, QWidget*> fields_;
  QLabel* material_info_ = nullptr;
  QLabel* version_info_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace makelist::views
