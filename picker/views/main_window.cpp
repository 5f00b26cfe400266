/*
 * Builds the main window's three groups, each a titled box with a label, a number field and a
 * picture button, and sends each button's click to main_presenter with its group. The presenter
 * sets texts, reads and writes the numbers, and chooses which groups show, through the main_view
 * overrides. groups_ is indexed by action_group, so the slots filled in the constructor must match
 * the enum's values. An event filter on the number fields makes the focused field's group button
 * the default.
 */
#include "picker/views/main_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "picker/core/guarded_handler.h"
#include "picker/views/action_pictures.h"
#include "picker/views/dialog_units.h"

namespace qmte::views {

main_window::main_window(main_presenter& presenter) : presenter_(presenter) {
  setWindowTitle(QStringLiteral("QM-ToolExport"));
  setWindowIcon(program_icon());
  auto* layout = new QHBoxLayout(this);
  // Margins and spacing are in dialog units so they follow the font.
  layout->setContentsMargins(dialog_units_x(*this, 4), dialog_units_y(*this, 2), dialog_units_x(*this, 4),
                             dialog_units_y(*this, 2));
  layout->setSpacing(dialog_units_x(*this, 1));
  // The window always takes the size of the groups it shows.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  groups_[0] = make_group(action_group::tool, QStringLiteral("Tool Assembly"), QStringLiteral("&Ident:"),
                          QStringLiteral("Tool &Assembly"));
  groups_[1] = make_group(action_group::tool_list, QStringLiteral("Tool List"), QStringLiteral("List &name:"),
                          QStringLiteral("Tool &List"));
  groups_[2] = make_group(action_group::machine, QStringLiteral("Machines"), QStringLiteral("&Machine:"),
                          QStringLiteral("Mac&hines"));
  // The initial order follows groups_; arrange_groups rebuilds it later.
  for (const group_controls& controls : groups_) layout->addWidget(controls.box);
}

main_window::~main_window() = default;

main_window::group_controls main_window::make_group(action_group group, const QString& box_text,
                                                    const QString& label_text, const QString& button_text) {
  group_controls controls;
  controls.box = new QGroupBox(box_text, this);
  // A fixed box width keeps the three groups equally wide.
  controls.box->setFixedWidth(dialog_units_x(*this, 74));
  auto* layout = new QVBoxLayout(controls.box);
  controls.label = new QLabel(label_text, controls.box);
  controls.edit = new QLineEdit(controls.box);
  controls.label->setBuddy(controls.edit);
  controls.button = new QPushButton(controls.box);
  // The button's size is in dialog units; only its height is fixed. The picture takes three
  // quarters of each side: a 100 by 80 button gets a 75 by 60 icon.
  const QSize button_size(dialog_units_x(*this, 66), dialog_units_y(*this, 52));
  controls.button->setFixedHeight(button_size.height());
  controls.button->setIcon(action_picture(group, button_size * 3 / 4));
  controls.button->setIconSize(button_size * 3 / 4);
  // The button shows its picture only; its text names it and gives its keyboard shortcut.
  controls.button->setToolTip(QString(button_text).remove(QLatin1Char('&')));
  controls.button->setAccessibleName(controls.button->toolTip());
  // mnemonic takes the key after the ampersand, e.g. Alt+A for "Tool &Assembly", so the shortcut
  // works although the button shows no text.
  controls.button->setShortcut(QKeySequence::mnemonic(button_text));
  layout->addWidget(controls.label);
  layout->addWidget(controls.edit);
  layout->addWidget(controls.button);
  layout->addStretch();
  // The window watches the field's focus to move the default button.
  controls.edit->installEventFilter(this);
  connect(controls.button, &QPushButton::clicked, this,
          [this, group] { run_guarded(this, [&] { presenter_.on_button(group); }); });
  return controls;
}

bool main_window::eventFilter(QObject* watched, QEvent* event) {
  // While a number field has the focus, its group's button is the one Enter presses.
  if (event->type() == QEvent::FocusIn)
    for (const group_controls& controls : groups_)
      if (watched == controls.edit) controls.button->setDefault(true);
  // The event is always passed on, never consumed. In a QDialog only one push button is default at
  // a time, so setting one clears the others.
  return QDialog::eventFilter(watched, event);
}

void main_window::set_group_texts(action_group group, const std::wstring& caption, const std::wstring& label) {
  group_of(group).box->setTitle(QString::fromStdWString(caption));
  group_of(group).label->setText(QString::fromStdWString(label));
}

std::wstring main_window::typed_text(action_group group) const { return group_of(group).edit->text().toStdWString(); }

void main_window::set_typed_text(action_group group, const std::wstring& text) {
  group_of(group).edit->setText(QString::fromStdWString(text));
}

void main_window::arrange_groups(const std::vector<action_group>& visible, bool show_buttons) {
  // The constructor installed a QHBoxLayout as the window's layout, so the cast holds.
  auto* row = static_cast<QHBoxLayout*>(layout());
  for (const group_controls& controls : groups_) {
    // Every box is taken out and hidden first; then the visible ones are added back and shown in
    // the given order.
    row->removeWidget(controls.box);
    controls.box->hide();
    // Hidden groups get the same button visibility too, so it is already right if they are shown
    // later.
    controls.button->setVisible(show_buttons);
  }
  for (action_group group : visible) {
    row->addWidget(group_of(group).box);
    group_of(group).box->show();
  }
}

// done ends the window's exec with code as the result.
void main_window::close(int code) { done(code); }

void main_window::paint_now() {
  // At once, without handling other events: the picker is in the middle of a button's action.
  if (isVisible()) repaint();
}

void main_window::reject() {
  // Escape and the close box do not close the window by themselves; the presenter decides.
  run_guarded(this, [&] { presenter_.on_cancel(); });
}

}  // namespace qmte::views
