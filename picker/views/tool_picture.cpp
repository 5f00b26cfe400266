/*
 * Turns a tool's drawing bytes into an image the size of the control's contents and paints it. The
 * image is rebuilt on each new drawing and on each resize, so painting only copies it.
 */
#include "picker/views/tool_picture.h"

#include <QPainter>

#include "picker/core/log_channels.h"

namespace qmte::views {
namespace {

// Only the formats Qt reads without plugins.
QImage decoded(const std::vector<std::uint8_t>& bytes) {
  QImage image;
  const auto* data = reinterpret_cast<const uchar*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  // PNG is tried first, then BMP. If both fail, the image stays null.
  if (!image.loadFromData(data, size, "PNG")) image.loadFromData(data, size, "BMP");
  return image;
}

}  // namespace

QImage render_drawing(const platform::_variant_t& drawing, QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::black);
  // Black stays for a value that is not bytes, for empty bytes and for a zero-size area.
  if (drawing.vt() != platform::VT_BYTES || drawing.bytes().empty() || size.isEmpty()) return picture;
  const QImage image = decoded(drawing.bytes());
  if (image.isNull()) {
    if (auto line = AppLog().line()) line << "Can not create tool bitmap. Error: the drawing is neither PNG nor BMP";
    return picture;
  }
  // The white shows in the margins left by keeping the aspect ratio.
  picture.fill(Qt::white);
  const QImage fitted = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter painter(&picture);
  // The image is centred. A 200 by 100 image fitted into 100 by 100 becomes 100 by 50 and is drawn
  // at (0, 25).
  painter.drawImage((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2, fitted);
  return picture;
}

tool_picture::tool_picture(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  render();
}

void tool_picture::set_drawing(const platform::_variant_t& drawing) {
  drawing_ = drawing;
  render();
}

void tool_picture::render() {
  // contentsRect excludes the sunken frame, so the image fits inside it.
  image_ = render_drawing(drawing_, contentsRect().size());
  update();
}

void tool_picture::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.drawImage(contentsRect().topLeft(), image_);
}

void tool_picture::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  render();
}

}  // namespace qmte::views
