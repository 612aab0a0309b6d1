// ExtractSprite: one frame (of the converter's GIF, or straight from our FLIC
// reader) to one sprite: crop to the pixels with green, background to black,
// the near-black and near-white pass when the setup asks for it, the setup's
// preview, BMP file.
#pragma once

#include <cstddef>
#include <string>

#include "convert/convert_host.h"
#include "convert/slot_job.h"
#include "image/gif_reader.h"
#include "image/surface8.h"

namespace orlanvex {

// Returns the sprite's width (at least 1).
int ExtractSprite(const GifImage& gif, std::size_t frame_index, const std::string& sprite_path,
                  const ConvertSetup& setup, ConvertHost& host);
// The GIF's frame with `colours` (sprite_colours.h) standing in for those of
// `own_frame`, our decode of the same frame, through its indices.
int ExtractSprite(const GifImage& gif, std::size_t frame_index, const Surface8& own_frame,
                  const Palette& colours, const std::string& sprite_path, const ConvertSetup& setup,
                  ConvertHost& host);
// An indexed frame seen through `colours` instead of its own palette.
int ExtractSprite(const Surface8& frame, const Palette& colours, const std::string& sprite_path,
                  const ConvertSetup& setup, ConvertHost& host);
int ExtractSprite(const Surface8& frame, const std::string& sprite_path, const ConvertSetup& setup,
                  ConvertHost& host);

}  // namespace orlanvex
