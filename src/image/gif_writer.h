// The GIF89a encoder of the built-in converter's GIF copies: an animation
// that loops, every frame the whole screen with its delay, one global colour
// table or, where the palette changes, a table per frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/palette.h"

namespace orlanvex {

struct GifFrameSpec {
  int width = 0, height = 0;
  std::vector<std::uint8_t> indices;  // row by row, top row first
  std::vector<Rgb> local_table;       // empty: the global table applies
  int delay_cs = 0;                   // hundredths of a second
};

struct GifSpec {
  int screen_width = 0, screen_height = 0;
  std::vector<Rgb> global_table;  // empty when every frame has its own
  std::vector<GifFrameSpec> frames;
};

std::vector<std::uint8_t> EncodeGif(const GifSpec& spec);

// Raises Error naming the file when it cannot be written.
void WriteGifFile(const std::string& path, const GifSpec& spec);

}  // namespace orlanvex
