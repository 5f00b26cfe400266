/*
 * Draws the main window's action pictures and the program icon with QPainter instead of loading
 * image files. Each drawing function paints in fixed coordinates on the 64 x 48 canvas.
 * action_picture picks the function by group, scales the canvas evenly to fit the size asked for,
 * and centres it on a transparent pixmap. program_icon reuses the tool assembly picture at three
 * square sizes.
 */
#include "picker/views/action_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace qmte::views {
namespace {

// Every picture is drawn on a 64 x 48 canvas and scaled to the size asked for.
constexpr QSizeF canvas{64, 48};

const QColor outline{40, 44, 52};
const QColor steel{150, 158, 170};
const QColor dark_steel{95, 103, 116};
const QColor carbide{205, 170, 60};

void draw_tool_assembly(QPainter& painter) {
  painter.setPen(QPen(outline, 1.2));
  // Hollow taper shank and flange on the machine side.
  painter.setBrush(dark_steel);
  painter.drawPolygon(QPolygonF{{4, 17}, {14, 19}, {14, 29}, {4, 31}});
  painter.drawRect(QRectF(14, 13, 5, 22));
  // Chuck.
  painter.setBrush(steel);
  painter.drawPolygon(QPolygonF{{19, 16}, {32, 18}, {32, 30}, {19, 32}});
  // Drill: shank, fluted body and point.
  painter.setBrush(carbide);
  QPainterPath drill;
  drill.moveTo(32, 20.5);
  drill.lineTo(54, 20.5);
  drill.lineTo(60, 24);
  drill.lineTo(54, 27.5);
  drill.lineTo(32, 27.5);
  drill.closeSubpath();
  painter.drawPath(drill);
  painter.setPen(QPen(outline, 1));
  // Flute lines start at x = 38, 43, 48 and 53, each running diagonally from the lower edge to the
  // upper edge 4 units further right; the loop stops before 54, where the point begins.
  for (double x = 38; x < 54; x += 5) painter.drawLine(QPointF(x, 27.5), QPointF(x + 4, 20.5));
}

void draw_tool_list(QPainter& painter) {
  painter.setPen(QPen(outline, 1.2));
  painter.setBrush(QColor(250, 250, 245));
  painter.drawRect(QRectF(14, 3, 36, 42));
  painter.setBrush(dark_steel);
  painter.drawRect(QRectF(25, 1, 14, 5));
  for (int row = 0; row < 4; ++row) {
    const double y = 13 + row * 8;
    painter.setPen(Qt::NoPen);
    painter.setBrush(row % 2 == 0 ? carbide : steel);
    painter.drawEllipse(QPointF(20, y), 2.2, 2.2);
    painter.setPen(QPen(outline, 1.4));
    // The last row's line ends at 38 rather than 45, so the list reads as ending in a shorter
    // entry.
    painter.drawLine(QPointF(25, y), QPointF(row == 3 ? 38 : 45, y));
  }
}

void draw_machine(QPainter& painter) {
  painter.setPen(QPen(outline, 1.2));
  painter.setBrush(QColor(112, 140, 170));
  painter.drawRoundedRect(QRectF(5, 6, 54, 38), 3, 3);
  // Door with its window onto the spindle and the table.
  painter.setBrush(QColor(200, 225, 240));
  painter.drawRect(QRectF(10, 11, 34, 26));
  painter.setBrush(steel);
  painter.drawRect(QRectF(23, 11, 8, 10));
  painter.setBrush(carbide);
  painter.drawPolygon(QPolygonF{{25.5, 21}, {28.5, 21}, {27, 26}});
  painter.setBrush(dark_steel);
  painter.drawRect(QRectF(13, 31, 28, 4));
  // Control panel.
  painter.setBrush(QColor(60, 66, 78));
  painter.drawRect(QRectF(47, 11, 8, 14));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(120, 210, 120));
  painter.drawEllipse(QPointF(51, 30), 2, 2);
}

}  // namespace

QPixmap action_picture(action_group group, QSize size) {
  QPixmap picture(size);
  // The transparent fill leaves the margins around the fitted canvas, and the space between
  // shapes, showing whatever lies behind the picture.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The smaller ratio keeps the whole canvas inside and its 4:3 shape intact; for a 32 x 32
  // picture, min(0.5, 0.667) = 0.5 gives a 32 x 24 drawing.
  const double scale = std::min(size.width() / canvas.width(), size.height() / canvas.height());
  // The offset is applied before the scale, so it is in target pixels rather than canvas units; in
  // the 32 x 32 case the drawing moves down by (32 - 24) / 2 = 4 pixels and not at all sideways.
  painter.translate((size.width() - canvas.width() * scale) / 2, (size.height() - canvas.height() * scale) / 2);
  painter.scale(scale, scale);
  switch (group) {
    case action_group::tool: draw_tool_assembly(painter); break;
    case action_group::tool_list: draw_tool_list(painter); break;
    case action_group::machine: draw_machine(painter); break;
  }
  return picture;
}

QIcon program_icon() {
  QIcon icon;
  // The sizes are square, so each of them letterboxes the 64 x 48 drawing vertically.
  for (int side : {16, 32, 48}) icon.addPixmap(action_picture(action_group::tool, QSize(side, side)));
  return icon;
}

}  // namespace qmte::views
