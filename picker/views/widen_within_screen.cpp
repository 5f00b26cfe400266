/*
 * Widens a shown window by the pixels it lacks, but never past its screen's available width.
 */
#include "picker/views/widen_within_screen.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace qmte::views {

void widen_within_screen(QWidget& window, int missing) {
  if (missing <= 0 || !window.isVisible() || window.screen() == nullptr) return;
  // Room is measured against the frame, borders included: on a 1920 screen a 1800 frame missing
  // 200 grows by 120.
  const int room = window.screen()->availableGeometry().width() - window.frameGeometry().width();
  if (room > 0) window.resize(window.width() + std::min(missing, room), window.height());
}

}  // namespace qmte::views
