// The tool picture: the stored drawing fitted into the control, black without a readable drawing.
#include <QBuffer>
#include <QImage>

#include "picker/tests/picker_test_support.h"
#include "picker/views/tool_picture.h"

namespace qmte::testing {
namespace {

using platform::_variant_t;

// A 40 x 10 red image with a blue right half, stored as the format names it.
_variant_t stored_drawing(const char* format) {
  QImage image(40, 10, QImage::Format_RGB32);
  image.fill(Qt::red);
  for (int y = 0; y < 10; ++y)
    for (int x = 20; x < 40; ++x) image.setPixel(x, y, qRgb(0, 0, 255));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return _variant_t(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

bool all_black(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(0, 0, 0)) return false;
  return true;
}

TEST(ToolPictureTest, AStoredDrawingIsFittedIntoThePicture) {
  for (const char* format : {"PNG", "BMP"}) {
    SCOPED_TRACE(format);
    const QImage picture = views::render_drawing(stored_drawing(format), QSize(100, 50));
    ASSERT_EQ(picture.size(), QSize(100, 50));
    // 4:1 fitted into 2:1: the full width, a quarter of the height, centred on white.
    EXPECT_EQ(picture.pixel(10, 25), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(90, 25), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(50, 5), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(50, 45), qRgb(255, 255, 255));
  }
}

TEST(ToolPictureTest, WithoutAReadableDrawingThePictureIsBlack) {
  log_lines logs;
  const std::vector<std::uint8_t> not_an_image{'G', 'I', 'F', '8', '9', 'a', 1, 2, 3};
  const _variant_t values[] = {_variant_t(), _variant_t::null(), _variant_t(std::vector<std::uint8_t>{}),
                               _variant_t(not_an_image), _variant_t(L"drawing.png")};
  for (const _variant_t& value : values) {
    const QImage picture = views::render_drawing(value, QSize(30, 12));
    EXPECT_EQ(picture.size(), QSize(30, 12));
    EXPECT_TRUE(all_black(picture)) << platform::vartype_name(value.vt());
  }
  // Only the drawing that is there but unreadable is worth a log line.
  const std::vector<std::string> lines = logs.app();
  EXPECT_EQ(std::count_if(
                lines.begin(), lines.end(),
                [](const std::string& line) { return line.find("Can not create tool bitmap.") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace qmte::testing
