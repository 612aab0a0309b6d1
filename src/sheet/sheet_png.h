// The sprite sheet as a PNG file. The sheet is drawn band by band on worker
// threads into its image data, which is then compressed whole. A run's sheet
// has few colours (its animations' palettes and the sheet's own), so it is
// stored a byte a pixel through a palette: its image data is a quarter of
// the sheet's ARGB pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/png_writer.h"
#include "run/work_budget.h"
#include "sheet/sheet_input.h"
#include "sheet/sprite_sheet.h"

namespace orlanvex {

// The whole PNG file of sheet, drawn by the calling thread, which holds a
// turn of budget, and a helper for each turn free when it starts: indexed
// when the sprites and the sheet's own colours are at most 256, all opaque;
// RGB when they are more; RGBA when a sprite is not opaque.
std::vector<std::uint8_t> EncodeSheetPng(const SpriteSheet& sheet, WorkBudget& budget);
// The same of a sheet already in palette indices.
std::vector<std::uint8_t> EncodeSheetPng(const IndexedSpriteSheet& sheet, WorkBudget& budget);
// The same on up to threads threads.
std::vector<std::uint8_t> EncodeSheetPng(const SpriteSheet& sheet, int threads);
std::vector<std::uint8_t> EncodeSheetPng(const IndexedSpriteSheet& sheet, int threads);

// The sheet of unit written at path, replacing it whole, drawn as
// EncodeSheetPng draws: in palette indices, from the sprites given and those
// read from the export folder, when it can be; else in full colour, every
// sprite read again. Raises Error naming the file and the reason.
void WriteSheetPng(const std::string& path, const UnitReport& unit, SheetSprites sprites,
                   WorkBudget& budget);
void WriteSheetPng(const std::string& path, const UnitReport& unit, SheetSprites sprites,
                   int threads);

}  // namespace orlanvex
