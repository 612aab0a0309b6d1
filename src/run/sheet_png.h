// The sprite sheet as a PNG file. The sheet is drawn band by band on worker
// threads straight into the PNG's samples: the whole sheet is never held
// twice, and the sprites are let go before the samples are compressed.
#pragma once

#include <string>

#include "image/png_writer.h"
#include "run/sprite_sheet.h"

namespace orlanvex {

// The sheet's samples, RGB unless a sprite is not opaque, drawn on up to
// threads threads.
PngSamples SheetPngSamples(const SpriteSheet& sheet, int threads);

// Writes sheet as a PNG file at path, replacing it whole; raises Error naming
// the file and the reason.
void WriteSheetPng(const std::string& path, SpriteSheet sheet, int threads);

}  // namespace orlanvex
