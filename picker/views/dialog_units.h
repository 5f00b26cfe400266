#pragma once
// The dialogs are laid out in dialog units, as the picker's dialog templates give their sizes: a
// horizontal unit is a quarter of the font's average character width, a vertical unit an eighth of
// its height. So the dialogs keep their proportions with any font.
class QWidget;

namespace qmte::views {

int dialog_units_x(const QWidget& widget, int units);
int dialog_units_y(const QWidget& widget, int units);

}  // namespace qmte::views
