#pragma once
// The picker's main window over main_presenter: three group boxes side by side, each with its label,
// number field and picture button. Enter in a number field presses that group's button.
#include <QDialog>
#include <array>

#include "picker/presenters/main_presenter.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qmte::views {

class main_window final : public QDialog, public main_view {
 public:
  explicit main_window(main_presenter& presenter);
  ~main_window() override;

  void set_group_texts(action_group group, const std::wstring& caption, const std::wstring& label) override;
  std::wstring typed_text(action_group group) const override;
  void set_typed_text(action_group group, const std::wstring& text) override;
  void arrange_groups(const std::vector<action_group>& visible, bool show_buttons) override;
  void close(int code) override;
  QWidget* box_owner() const override { return const_cast<main_window*>(this); }
  void paint_now() override;

  // The group's controls, for tests and screenshots.
  QGroupBox* group_box(action_group group) const { return group_of(group).box; }
  QLineEdit* number_edit(action_group group) const { return group_of(group).edit; }
  QPushButton* button(action_group group) const { return group_of(group).button; }

  // Escape and the close box cancel through the presenter.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct group_controls {
    QGroupBox* box = nullptr;
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    QPushButton* button = nullptr;
  };
  const group_controls& group_of(action_group group) const { return groups_[static_cast<std::size_t>(group)]; }
  group_controls& group_of(action_group group) { return groups_[static_cast<std::size_t>(group)]; }
  group_controls make_group(action_group group, const QString& box_text, const QString& label_text,
                            const QString& button_text);

  main_presenter& presenter_;
  std::array<group_controls, 3> groups_;
};

}  // namespace qmte::views
