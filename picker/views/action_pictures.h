#pragma once
// The pictures of the main window's three action buttons and the program's icon, drawn rather than
// shipped as image files.
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "picker/presenters/main_presenter.h"

namespace qmte::views {

// The group's picture: a tool assembly, a tool list or a machine.
QPixmap action_picture(action_group group, QSize size);
QIcon program_icon();

}  // namespace qmte::views
