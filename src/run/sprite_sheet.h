// The sprite sheet of a run: its layout and the sprites read back from the
// export folder, and the picture drawn from them. The command line writes the
// picture as a PNG file; the windows show it and play its rows.
#pragma once

#include <cstddef>
#include <vector>

#include "image/surface32.h"
#include "run/conversion_run.h"
#include "run/sprite_sheet_layout.h"

namespace orlanvex {

struct SpriteSheet {
  SheetLayout layout;
  std::vector<std::vector<Surface32>> sprites;  // [row][frame], as the layout's rows
};

inline constexpr Argb kSheetBackground = MakeArgb(0x40, 0x40, 0x48);
inline constexpr Argb kSheetCellColour = MakeArgb(0x58, 0x58, 0x60);
inline constexpr Argb kSheetTextColour = MakeArgb(0xF0, 0xF0, 0xF0);
inline constexpr Argb kSheetCentreColour = MakeArgb(0xFF, 0x40, 0x40);
inline constexpr Argb kSheetBlankColour = MakeArgb(0xFF, 0xC0, 0x00);

// The slots of the report that converted, with their files' frame delays.
std::vector<SheetSlotSource> SheetSlotsOf(const RunReport& report);

// Reads liste.txt and every sprite file it lists from the report's export
// folder; raises Error naming a file that is missing or unreadable.
SpriteSheet LoadSpriteSheet(const RunReport& report);

// The whole sheet at scale 1.
Surface32 RenderSpriteSheet(const SpriteSheet& sheet);

// The band of the sheet from line top down, as tall as band and as wide as
// the sheet: the same pixels RenderSpriteSheet gives those lines.
void RenderSpriteSheetRows(const SpriteSheet& sheet, int top, Surface32& band);

// Play: the row's cells emptied and its frame drawn in the first cell, where
// the row's frame 0 stands.
void DrawPlayFrame(Surface32& picture, const SpriteSheet& sheet, std::size_t row,
                   std::size_t frame);

}  // namespace orlanvex
