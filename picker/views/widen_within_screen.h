#pragma once
// A dialog whose list needs more room than it has grows instead of hiding texts behind a scroll
// bar, as far as its screen lets it.
class QWidget;

namespace qmte::views {

// Widens the shown window by `missing` pixels, at most to its screen's width; nothing when
// `missing` is not positive or the window is not shown.
void widen_within_screen(QWidget& window, int missing);

}  // namespace qmte::views
