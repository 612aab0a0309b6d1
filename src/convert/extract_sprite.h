// ExtractSprite: one frame (of the converter's GIF, or straight from our FLIC
// reader) to one sprite: crop to the pixels with green, background to black,
// the near-black and near-white pass, preview, BMP file.
#pragma once

#include <cstddef>
#include <string>

#include "app/run_host.h"
#include "platform/gif_reader.h"
#include "platform/indexed_bitmap.h"

namespace orlanvex {

// Returns the sprite's width (at least 1).
int ExtractSprite(const GifImage& gif, std::size_t frame_index, const std::string& sprite_path,
                  RunHost& host);
int ExtractSprite(const IndexedBitmap& frame, const std::string& sprite_path, RunHost& host);

}  // namespace orlanvex
