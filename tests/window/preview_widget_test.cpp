// The preview painted: black field, bitmap centred at scale 1, pixel for pixel.
#include <gtest/gtest.h>

#include "window/preview_widget.h"
#include "window_test_support.h"

namespace orlanvex::test {
namespace {

Surface32 Gradient(int width, int height) {
  Surface32 s(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) s.SetPixel(x, y, MakeArgb(x % 256, y % 256, (x + y) % 256));
  }
  return s;
}

QImage Painted(PreviewWidget& preview) {
  return preview.grab().toImage();
}

TEST(PreviewWidget, EmptyPreviewIsBlack) {
  TestApplication();
  PreviewWidget preview;
  preview.resize(288, 162);
  const QImage image = Painted(preview);
  for (QPoint p : {QPoint(0, 0), QPoint(143, 80), QPoint(287, 161)}) {
    EXPECT_EQ(image.pixelColor(p), QColor(0, 0, 0));
  }
}

struct Case {
  int width, height;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.width << "x" << c.height; }
};

class PreviewPlacement : public ::testing::TestWithParam<Case> {};

// Every pixel of the sprite lands at its centred place unchanged; the field
// around it is black; a sprite larger than the preview shows its middle.
TEST_P(PreviewPlacement, CentredAtScaleOneWithoutResampling) {
  TestApplication();
  PreviewWidget preview;
  preview.resize(288, 162);
  const Surface32 sprite = Gradient(GetParam().width, GetParam().height);
  preview.ShowSprite(sprite);
  const QImage image = Painted(preview);
  const int left = (288 - sprite.Width()) / 2, top = (162 - sprite.Height()) / 2;
  for (int y = 0; y < 162; ++y) {
    for (int x = 0; x < 288; ++x) {
      const int sx = x - left, sy = y - top;
      const bool inside = sx >= 0 && sy >= 0 && sx < sprite.Width() && sy < sprite.Height();
      const Argb want = inside ? sprite.Pixel(sx, sy) : kOpaqueBlack;
      const QColor got = image.pixelColor(x, y);
      ASSERT_EQ(got, QColor(RedOf(want), GreenOf(want), BlueOf(want))) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PreviewPlacement,
                         ::testing::Values(Case{1, 1}, Case{37, 51}, Case{288, 162}, Case{300, 170},
                                           Case{7, 200}));

}  // namespace
}  // namespace orlanvex::test
