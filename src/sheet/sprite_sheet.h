// The sprite sheet of a run: its layout and the sprites read back from the
// export folder, and the picture drawn from them. The command line writes the
// picture as a PNG file; the windows show it and play its rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "image/surface32.h"
#include "image/surface8.h"
#include "sheet/sheet_input.h"
#include "sheet/sprite_sheet_layout.h"

namespace orlanvex {

struct SpriteSheet {
  SheetLayout layout;
  std::vector<std::vector<Surface32>> sprites;  // [row][frame], as the layout's rows
};

// The sheet's own colours as a picture of Pixel holds them.
template <class Pixel>
struct SheetPens {
  Pixel background, cell, text, centre, blank;
};

// The sheet in palette indices, as an indexed PNG file stores it: a run's
// sprites have few colours, and a byte a pixel is a quarter of ARGB's.
struct IndexedSpriteSheet {
  SheetLayout layout;
  std::vector<std::vector<Surface8>> sprites;  // [row][frame], as the layout's rows
  std::vector<Argb> palette;                   // the colour of each index
  SheetPens<std::uint8_t> pens;
};

inline constexpr Argb kSheetBackground = MakeArgb(0x40, 0x40, 0x48);
inline constexpr Argb kSheetCellColour = MakeArgb(0x58, 0x58, 0x60);
inline constexpr Argb kSheetTextColour = MakeArgb(0xF0, 0xF0, 0xF0);
inline constexpr Argb kSheetCentreColour = MakeArgb(0xFF, 0x40, 0x40);
inline constexpr Argb kSheetBlankColour = MakeArgb(0xFF, 0xC0, 0x00);
// Every colour the sheet draws besides its sprites' own.
inline constexpr std::array<Argb, 5> kSheetOwnColours = {
    kSheetBackground, kSheetCellColour, kSheetTextColour, kSheetCentreColour, kSheetBlankColour};

// The sheet of unit's slots: takes the sprites given, in their colours, and
// reads every other sprite file their index lines name from its export
// folder; raises Error naming a file that is missing or unreadable, or the
// slot whose index lines are not three for every sprite.
SpriteSheet LoadSpriteSheet(const UnitReport& unit, SheetSprites given = {});

// The same in palette indices, taking the sprites given from them and
// reading the others; nothing when the sprites and the sheet have more than
// 256 colours, or one that is not opaque. Raises as LoadSpriteSheet.
std::optional<IndexedSpriteSheet> LoadIndexedSpriteSheet(const UnitReport& unit,
                                                         SheetSprites given);

// The whole sheet at scale 1.
Surface32 RenderSpriteSheet(const SpriteSheet& sheet);

// The band of the sheet from line top down, as tall as band and as wide as
// the sheet: the same pixels RenderSpriteSheet gives those lines.
void RenderSpriteSheetRows(const SpriteSheet& sheet, int top, Surface32& band);
void RenderSpriteSheetRows(const IndexedSpriteSheet& sheet, int top, Surface8& band);

// Play: the row's cells emptied and its frame drawn in the first cell, where
// the row's frame 0 stands.
void DrawPlayFrame(Surface32& picture, const SpriteSheet& sheet, std::size_t row,
                   std::size_t frame);

}  // namespace orlanvex
