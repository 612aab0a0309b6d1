// FLIC files laid out byte for byte as GIMP 2.10's FLI/FLC export
// (file-fli-save) writes them, the free tool modders are most likely to use:
// - FLI (0xAF11) with a 6-bit COLOR_64 palette for a 320 x 200 image, FLC
//   (0xAF12) with COLOR_256 for any other size; speed 40 ms, no ring frame;
// - the first frame a palette and a BYTE_RUN, every later frame one FLI_LC
//   (DELTA_FLI) chunk, in FLC files too;
// - an FLI_LC line whose end is unchanged ends in a packet that copies one
//   byte past the line's end (the next line's first pixel; past the last
//   line, whatever follows in GIMP's memory, here 0);
// - each chunk's size is its unpadded length; the pad byte after an odd one
//   is skipped by seeking, so it is a 0 between chunks, and after the last
//   frame it is counted in the frame's and the header's size but never written.
#pragma once

#include <cstdint>
#include <vector>

#include "image/palette.h"

namespace orlanvex::test {

struct GimpFlicSpec {
  int width = 0, height = 0;
  Palette palette{};
  std::vector<std::vector<std::uint8_t>> frames;  // width * height indices each, top row first
};

std::vector<std::uint8_t> EncodeGimpFlic(const GimpFlicSpec& spec);

}  // namespace orlanvex::test
