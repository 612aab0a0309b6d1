// A small FLIC (.flc, magic 0xAF12) writer for fixtures and benchmarks: a
// COLOR_256 palette and a BYTE_RUN picture in the first frame, DELTA_FLC
// chunks after it, and the optional ring frame that real files end with.
// DrawUnitFrames paints the kind of animation the program is made for: one
// figure seen from eight directions on the purple field.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "image/indexed_bitmap.h"

namespace orlanvex::test {

inline constexpr Rgb kPurple{255, 0, 255};

struct FlicSpec {
  int width = 0, height = 0;
  Palette palette{};
  std::vector<std::vector<std::uint8_t>> frames;  // width * height indices each, top row first
  bool ring_frame = false;  // a delta from the last frame back to the first, not counted
  int speed_ms = 70;        // the header's delay between frames
};

std::vector<std::uint8_t> EncodeFlic(const FlicSpec& spec);
void WriteFlicFile(const std::string& path, const FlicSpec& spec);

// The palette of DrawUnitFrames: index 0 is the purple field, 1 a dark shadow
// just above black, 2 black, 3..15 body colours (with green), the rest a ramp.
Palette UnitPalette();

// frame_count frames of a figure on the purple field: the frames fall into
// eight direction blocks (any remainder belongs to none), every frame differs
// from the one before it, and the figure sits somewhere else in each block.
std::vector<std::vector<std::uint8_t>> DrawUnitFrames(int width, int height, int frame_count);

// A ready spec from the two helpers above.
FlicSpec UnitFlic(int width, int height, int frame_count, bool ring_frame = false);

}  // namespace orlanvex::test
