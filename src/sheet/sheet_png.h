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
#include "sheet/sprite_sheet.h"

namespace orlanvex {

// The whole PNG file of sheet, drawn on up to threads threads: indexed when
// the sprites and the sheet's own colours are at most 256, all opaque; RGB
// when they are more; RGBA when a sprite is not opaque.
std::vector<std::uint8_t> EncodeSheetPng(const SpriteSheet& sheet, int threads);
// The same of a sheet already in palette indices.
std::vector<std::uint8_t> EncodeSheetPng(const IndexedSpriteSheet& sheet, int threads);

// Writes sheet as a PNG file at path, replacing it whole; raises Error naming
// the file and the reason.
void WriteSheetPng(const std::string& path, const SpriteSheet& sheet, int threads);
void WriteSheetPng(const std::string& path, const IndexedSpriteSheet& sheet, int threads);

}  // namespace orlanvex
