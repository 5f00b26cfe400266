#include "platform/window/focused_button_keys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace platform::window {
namespace {

const QString filter_name = QStringLiteral("qm_focused_button_keys");

bool is_button_return(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

focused_button_keys::focused_button_keys(QObject& application) : QObject(&application) {
  setObjectName(filter_name);
  application.installEventFilter(this);
}

bool focused_button_keys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  // Check boxes and radio buttons keep Return for their window, as fields do.
  auto* button = qobject_cast<QAbstractButton*>(watched);
  if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) || !button->hasFocus())
    return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (!is_button_return(key)) return false;
  // A held key presses once; its repeats reach no other button either.
  if (!key.isAutoRepeat()) button->click();
  return true;
}

std::unique_ptr<focused_button_keys> press_focused_buttons(QObject& application) {
  if (application.findChild<QObject*>(filter_name, Qt::FindDirectChildrenOnly)) return nullptr;
  return std::make_unique<focused_button_keys>(application);
}

}  // namespace platform::window
