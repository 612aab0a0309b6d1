/*
 * Finds the figure in a frame, cuts it out and cleans its colours, for ARGB surfaces and for
 * indexed frames alike. A GreenBox carries the result of the search to the crop, which relies on
 * found being true. The indexed versions look colours up in a table of 256, so the field around
 * the figure is never converted. Of the colour passes, background to black has to run before the
 * near-black lift: (5, 0, 5) lifted first would become (8, 8, 8), gain green and stay as figure.
 */
#include "convert/sprite_passes.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace orlanvex {

GreenBox FindGreenBox(const Surface32& frame) {
  const int w = frame.Width();
  const int h = frame.Height();
  // The edges start inside out, so the first pixel with green sets left and top; right and bottom
  // may rightly stay 0 when that pixel lies in column or row 0.
  GreenBox box{w, h, 0, 0, false};
  const auto pixels = frame.Pixels();
  for (int y = 0; y < h; ++y) {
    const Argb* row = pixels.data() + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      if (GreenOf(row[x]) == 0) continue;
      if (x < box.left) box.left = x;
      if (x > box.right) box.right = x;
      if (y < box.top) box.top = y;
      if (y > box.bottom) box.bottom = y;
      box.found = true;
    }
  }
  return box;
}

Surface32 CropToBox(const Surface32& frame, const GreenBox& box) {
  Surface32 sprite;
  sprite.SetWidth(box.Width());
  sprite.SetHeight(box.Height());
  // The box includes its last column and row, while the rectangle ends one past them: columns 3 to
  // 7 become 3 to 8, a width of 5.
  sprite.CopyRect(frame, PixelRect{box.left, box.top, box.right + 1, box.bottom + 1},
                  PixelRect{0, 0, box.Width(), box.Height()});
  return sprite;
}

// Each row is searched from both ends for its outermost pixels with green:
// the figure is small against the field, so most rows end early.
GreenBox FindGreenBox(const Surface8& frame, const Palette& colours) {
  const int w = frame.Width();
  const int h = frame.Height();
  GreenBox box{w, h, 0, 0, false};
  std::array<bool, 256> green{};
  for (std::size_t i = 0; i < green.size(); ++i) green[i] = colours[i].g != 0;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = frame.Pixels().data() + static_cast<std::size_t>(y) * w;
    int left = 0;
    while (left < w && !green[row[left]]) ++left;
    if (left == w) continue;
    // Needs no lower bound: the row is known to have green at left, so the search stops there at
    // the latest.
    int right = w - 1;
    while (!green[row[right]]) --right;
    box.left = std::min(box.left, left);
    box.right = std::max(box.right, right);
    box.top = std::min(box.top, y);
    // Rows come in rising order, so the latest row with green is the lowest one.
    box.bottom = y;
    box.found = true;
  }
  return box;
}

GreenBox FindGreenBox(const Surface8& frame) {
  return FindGreenBox(frame, frame.Colours());
}

Surface32 CropToBox(const Surface8& frame, const Palette& palette, const GreenBox& box) {
  std::array<Argb, 256> colours;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Rgb& c = palette[i];
    colours[i] = MakeArgb(c.r, c.g, c.b);
  }
  Surface32 sprite(box.Width(), box.Height());
  auto out = sprite.Pixels().begin();
  // out runs on from row to row without a gap, because the sprite is exactly as wide as the box. A
  // box that was not found would give a width of 1 - W.
  for (int y = box.top; y <= box.bottom; ++y) {
    const std::uint8_t* row = frame.Pixels().data() + static_cast<std::size_t>(y) * frame.Width();
    out = std::transform(row + box.left, row + box.right + 1, out,
                         [&colours](std::uint8_t index) { return colours[index]; });
  }
  return sprite;
}

Surface32 CropToBox(const Surface8& frame, const GreenBox& box) {
  return CropToBox(frame, frame.Colours(), box);
}

Surface8 CropToBoxIndices(const Surface8& frame, const GreenBox& box) {
  Surface8 sprite(box.Width(), box.Height());
  auto out = sprite.Pixels().begin();
  for (int y = box.top; y <= box.bottom; ++y) {
    const auto row = frame.Pixels().begin() + static_cast<std::ptrdiff_t>(y) * frame.Width();
    out = std::copy(row + box.left, row + box.right + 1, out);
  }
  return sprite;
}

Surface32 EmptyFrameSprite() {
  Surface32 sprite(1, 1);
  sprite.Clear(kOpaqueBlack);
  return sprite;
}

Argb BackgroundToBlack(Argb c) {
  const auto r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
  // (255, 254, 255) goes black and (255, 255, 255) stays; (200, 0, 0) goes black for want of
  // green.
  if (g == 0 || (r == 255 && b == 255 && g != 255)) return kOpaqueBlack;
  return c;
}

void BackgroundToBlack(Surface32& sprite) {
  auto pixels = sprite.Pixels();
  std::transform(pixels.begin(), pixels.end(), pixels.begin(),
                 [](Argb c) { return BackgroundToBlack(c); });
}

Argb LiftNearBlackLowerNearWhite(Argb c) {
  // Both rules test the value as read; the ranges do not overlap.
  Argb result = c;
  // Red decides first, so (0, 200, 0) is lifted to (8, 8, 8) too, while (8, 0, 0) stays.
  if (c <= kNearBlackLimit && c != kOpaqueBlack) result = kNearBlackReplacement;
  if (c >= kNearWhiteLimit && c != kOpaqueBlack) result = kNearWhiteReplacement;
  return result;
}

void LiftNearBlackLowerNearWhite(Surface32& sprite) {
  auto pixels = sprite.Pixels();
  std::transform(pixels.begin(), pixels.end(), pixels.begin(),
                 [](Argb c) { return LiftNearBlackLowerNearWhite(c); });
}

}  // namespace orlanvex
