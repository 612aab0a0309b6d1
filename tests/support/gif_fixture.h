// GIF files for tests: every shape the reader must take, valid or damaged
// (cut-off data, an early end code, extensions after the last image, no
// trailer, zero sizes), built from the product encoder's blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "image/palette.h"

namespace orlanvex::test {

struct GifFixtureFrame {
  int left = 0, top = 0;
  int width = 0, height = 0;          // stored sizes (0 allowed: the reader takes the screen's)
  std::vector<std::uint8_t> indices;  // the pixels to encode, row by row (display order)
  std::vector<Rgb> local_table;       // empty: no local table; else 2..256 entries (padded to 2^k)
  bool interlaced = false;
  std::optional<int> transparent_index;  // writes a graphic control extension with the flag set
  std::optional<int> delay_cs;           // writes a graphic control extension with this delay
  // Encode only the first this many indices, then the end code (short data).
  std::optional<std::size_t> encode_only;
  // End the file after this many bytes of the frame's image data (sub-block
  // length bytes included, the code size byte not): a file cut off inside the
  // compressed data. Nothing after it is written, not even the trailer.
  std::optional<std::size_t> cut_data_after;
  // The LZW minimum code size; by default the smallest that holds both the
  // active table's size and the largest index (at least 2).
  std::optional<int> min_code_size;
};

struct GifFixture {
  int screen_width = 0, screen_height = 0;
  std::vector<Rgb> global_table;  // empty: no global table
  std::vector<GifFixtureFrame> frames;
  bool comment_after_last_image = false;  // an extension block no image follows
  bool netscape_loop = false;             // an application extension after the screen
  bool trailer = true;
};

std::vector<std::uint8_t> EncodeGifFixture(const GifFixture& fixture);
void WriteGifFixture(const std::string& path, const GifFixture& fixture);

// A frame of one colour index, width x height, with a local table when given.
GifFixtureFrame SolidFrame(int width, int height, std::uint8_t index,
                           std::vector<Rgb> local_table = {});

// The converter's GIF of a unit as the fake converters hand it over: purple
// with a green bar whose width (1 to 20 pixels) changes from frame to frame,
// so every frame gives a sprite and no two neighbours are the same.
void WriteUnitGif(const std::string& path, int frame_count);

}  // namespace orlanvex::test
