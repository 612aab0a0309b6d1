// The blocks a GIF89a file is made of, each appended to a byte buffer. The
// encoder of the converter's GIF copies puts them together one way; test
// fixtures put them together in others, damaged files among them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "image/palette.h"

namespace orlanvex {

using GifBytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kGifTrailer = 0x3B;

// Where an image lies on the logical screen and how its rows are stored.
struct GifImagePlace {
  int left = 0, top = 0;
  int width = 0, height = 0;
  bool interlaced = false;
};

// The signature, the logical screen descriptor and the global colour table.
// A colour table is absent when empty, else holds 2..256 entries and is
// padded with black to the next power of two.
void PutGifScreen(GifBytes& out, int width, int height, std::span<const Rgb> global_table);

// The NETSCAPE2.0 application extension: viewers loop the animation forever.
void PutLoopExtension(GifBytes& out);

// A graphic control extension with the frame's delay in hundredths of a
// second, and the transparency flag set when an index is given.
void PutGraphicControl(GifBytes& out, int delay_cs, std::optional<int> transparent_index);

// The image descriptor, then the local colour table when there is one.
void PutImageDescriptor(GifBytes& out, const GifImagePlace& place,
                        std::span<const Rgb> local_table);

// The smallest LZW minimum code size (at least 2) whose literals cover the
// active table, padded as written, and every index of the image.
int SmallestCodeSize(std::span<const Rgb> active_table, std::span<const std::uint8_t> indices);

// Data cut into sub-blocks of at most 255 bytes, each after its length byte,
// then the empty block that ends them.
GifBytes SubBlocks(std::span<const std::uint8_t> data);

}  // namespace orlanvex
