#pragma once
// The picture of the selected tool. The database keeps each tool's drawing in Tools.test_drawing as a
// PNG or BMP image; the picture shows it scaled into the control, and black when there is no
// drawing or it cannot be read.
#include <QFrame>
#include <QImage>

#include "platform/com/variant.h"

namespace qmte::views {

// The drawing fitted into an image of that size: its proportions kept, centred on white. Black
// when the value holds no drawing; a drawing that is neither PNG nor BMP is logged as well.
QImage render_drawing(const platform::_variant_t& drawing, QSize size);

class tool_picture final : public QFrame {
 public:
  explicit tool_picture(QWidget* parent);

  // Keeps the drawing and shows it; an empty value clears the picture to black.
  void set_drawing(const platform::_variant_t& drawing);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void render();

  platform::_variant_t drawing_;
  QImage image_;
};

}  // namespace qmte::views
