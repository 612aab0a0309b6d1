/*
 * Decides which palette a slot's sprites see and repaints finished pictures to match. The header's
 * mark becomes a SpriteColours, SpritePalette turns that into a changed copy of the file's
 * palette, and RecolourAsIndexed compares such a palette with the frame's own.
 */
#include "convert/sprite_colours.h"

#include <algorithm>
#include <optional>

#include "convert/sprite_passes.h"
#include "image/flic_reader.h"

namespace orlanvex {

namespace {

constexpr Rgb kBackground{0, 0, 0};

// Asks the background pass itself, so both agree: (90, 90, 90) is a figure colour, (255, 0, 255)
// is not.
bool FigureColour(const Rgb& c) {
  return BackgroundToBlack(MakeArgb(c.r, c.g, c.b)) != kOpaqueBlack;
}

}  // namespace

SpriteColours SpriteColoursOf(std::span<const std::uint8_t> flic_bytes) {
  const std::optional<FlicHeader> header = ReadFlicHeader(flic_bytes);
  SpriteColours colours;
  colours.game_entries = header && header->civ3;
  return colours;
}

Palette SpritePalette(const Palette& file_palette, const SpriteColours& colours) {
  Palette palette = file_palette;
  // Fills entries 0 to 63; the game's entries start at 224, so the two changes cannot overlap.
  if (colours.civ) std::copy_n(colours.civ->begin(), kCivEntriesEnd, palette.begin());
  if (colours.game_entries) {
    for (std::size_t i = kGameEntriesFirst; i < palette.size(); ++i) {
      if (FigureColour(palette[i])) palette[i] = kBackground;
    }
  }
  return palette;
}

void RecolourAsIndexed(Surface32& picture, const Surface8& frame, const Palette& palette) {
  if (picture.Width() != frame.Width() || picture.Height() != frame.Height()) return;
  std::array<bool, 256> changed{};
  bool any = false;
  for (std::size_t i = 0; i < changed.size(); ++i) {
    changed[i] = !(palette[i] == frame.Colours()[i]);
    any = any || changed[i];
  }
  if (!any) return;
  const auto indices = frame.Pixels();
  const auto pixels = picture.Pixels();
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const Rgb& c = palette[indices[i]];
    // Pixels of unchanged entries keep the converter's value.
    if (changed[indices[i]]) pixels[i] = MakeArgb(c.r, c.g, c.b);
  }
}

}  // namespace orlanvex
