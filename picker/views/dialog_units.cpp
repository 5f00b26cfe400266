#include "picker/views/dialog_units.h"

#include <QFontMetrics>
#include <QWidget>

namespace qmte::views {
namespace {

// The average character width as the dialog templates count it: over the 52 Latin letters.
int average_char_width(const QWidget& widget) {
  const QFontMetrics metrics(widget.font());
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return (letters + 26) / 52;
}

}  // namespace

int dialog_units_x(const QWidget& widget, int units) { return (units * average_char_width(widget) + 2) / 4; }

int dialog_units_y(const QWidget& widget, int units) { return (units * QFontMetrics(widget.font()).height() + 4) / 8; }

}  // namespace qmte::views
