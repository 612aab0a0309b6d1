// ExtractSprite: one GIF frame to one sprite: crop to the pixels with green,
// background to black, the near-black and near-white pass, preview, BMP file.
#pragma once

#include <cstddef>
#include <string>

#include "app/run_host.h"
#include "platform/gif_reader.h"

namespace orlanvex {

// Returns the sprite's width (at least 1).
int ExtractSprite(const GifImage& gif, std::size_t frame_index, const std::string& sprite_path,
                  RunHost& host);

}  // namespace orlanvex
