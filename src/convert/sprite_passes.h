// The pixel steps of sprite extraction, each on its own: the bounding box of
// the pixels with green, the crop, background to black, and the near-black
// and near-white pass. ExtractSprite strings them together.
#pragma once

#include "image/argb.h"
#include "image/surface32.h"
#include "image/surface8.h"

namespace orlanvex {

inline constexpr Argb kNearBlackLimit = 0xFF070707;
inline constexpr Argb kNearBlackReplacement = 0xFF080808;
inline constexpr Argb kNearWhiteLimit = 0xFFF8F8F8;
inline constexpr Argb kNearWhiteReplacement = 0xFFF7F7F7;

// Inclusive on all four sides. found is false when no pixel has green; the
// four edges then keep their start values (left W, top H, right 0, bottom 0).
struct GreenBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool found = false;

  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

// The smallest rectangle holding every pixel whose green byte is not 0.
GreenBox FindGreenBox(const Surface32& frame);

// A new surface holding frame's pixels inside box, all four bytes as they are.
// box must have been found.
Surface32 CropToBox(const Surface32& frame, const GreenBox& box);

// The same two steps on an indexed frame, as if it had first become a
// surface (AssignIndexed) through `colours`: only the box is ever turned
// into ARGB. Without colours, the frame's own.
GreenBox FindGreenBox(const Surface8& frame, const Palette& colours);
Surface32 CropToBox(const Surface8& frame, const Palette& colours, const GreenBox& box);
GreenBox FindGreenBox(const Surface8& frame);
Surface32 CropToBox(const Surface8& frame, const GreenBox& box);
// frame's indices inside box, as they are; its palette is left black.
Surface8 CropToBoxIndices(const Surface8& frame, const GreenBox& box);

// What stands in for a frame with no pixel that has green, or a frame-list
// item without an image: one opaque black pixel.
Surface32 EmptyFrameSprite();

// The figure stands on a purple field: every colour without green, and the
// purple family (full red and blue, green short of full), becomes opaque black.
Argb BackgroundToBlack(Argb c);
void BackgroundToBlack(Surface32& sprite);

// Keeps drawn pixels off the values the game treats specially: colours just
// above black move to (8, 8, 8), colours just below white to (247, 247, 247).
// Black itself stays. The limits compare the whole packed value, so red
// decides first, then green, then blue.
Argb LiftNearBlackLowerNearWhite(Argb c);
void LiftNearBlackLowerNearWhite(Surface32& sprite);

}  // namespace orlanvex
