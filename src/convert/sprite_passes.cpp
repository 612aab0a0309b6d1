#include "convert/sprite_passes.h"

#include <algorithm>
#include <cstddef>

namespace orlanvex {

GreenBox FindGreenBox(const Surface32& frame) {
  const int w = frame.Width();
  const int h = frame.Height();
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
  sprite.CopyRect(frame, PixelRect{box.left, box.top, box.right + 1, box.bottom + 1},
                  PixelRect{0, 0, box.Width(), box.Height()});
  return sprite;
}

Surface32 EmptyFrameSprite() {
  Surface32 sprite(1, 1);
  sprite.Clear(kOpaqueBlack);
  return sprite;
}

Argb BackgroundToBlack(Argb c) {
  const auto r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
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
