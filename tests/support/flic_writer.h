// A small FLIC writer: the sample animations, and the fixtures of tests,
// benchmarks and the fuzz seeds; the program itself only reads FLIC files.
// FLC (0xAF12): a COLOR_256 palette and a BYTE_RUN picture in the first frame, DELTA_FLC chunks
// after it, and the optional ring frame that real files end with. FLI (0xAF11): the same with
// COLOR_64 palettes and DELTA_FLI line deltas. Options give the other shapes real files have: COPY
// or BLACK first frames, palette changes between frames (only the changed entries are written),
// prefix and postage-stamp chunks, another magic and a header count that is wrong, COPY lines
// padded to four bytes. Civilization III's header fields, and a ring frame after each direction as
// its unit files have them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "image/palette.h"

namespace orlanvex::test {

enum class FlicFormat { kFlc, kFli };

// How the first frame's picture is written.
enum class FirstPicture {
  kByteRun,
  kCopy,            // uncompressed, width * height bytes
  kBlackThenDelta,  // a BLACK chunk, then a delta from the all-0 picture
};

// Civilization III's fields in the header's reserved bytes (image/flic_format.h).
struct Civ3Header {
  std::uint16_t mark = 28;  // another value: a header whose reserved bytes mean something else
  std::uint16_t directions = 8;
  std::uint16_t frames_per_direction = 0;
  std::uint16_t canvas_x = 0, canvas_y = 0;
  std::uint16_t canvas_width = 240, canvas_height = 240;
  std::uint16_t direction_mask = 0x00FF;
};

struct FlicSpec {
  int width = 0, height = 0;
  Palette palette{};
  std::vector<std::vector<std::uint8_t>> frames;  // width * height indices each, top row first
  // When not empty, frame i's palette (one per frame); palette is then unused.
  std::vector<Palette> frame_palettes;
  bool ring_frame = false;  // a delta from the last frame back to the first, not counted
  int speed_ms = 70;        // the header's delay between frames

  FlicFormat format = FlicFormat::kFlc;  // kFli: palettes lose their low 2 bits
  FirstPicture first_picture = FirstPicture::kByteRun;
  std::uint16_t magic = 0;         // 0: the format's own
  int header_frames = -1;          // what the header's count says; -1: the true count
  bool prefix_chunk = false;       // a prefix chunk before the first frame
  bool postage_stamp = false;      // a postage stamp in the first frame
  bool copy_lines_padded = false;  // kCopy: each line padded to four bytes, as ffmpeg reads it
  std::optional<Civ3Header> civ3;
  // With civ3: after each direction's frames_per_direction frames, a delta back to that
  // direction's first frame, not counted; frames holds directions * frames_per_direction.
  bool direction_rings = false;

  const Palette& PaletteOf(std::size_t frame) const;
};

std::vector<std::uint8_t> EncodeFlic(const FlicSpec& spec);
void WriteFlicFile(const std::string& path, const FlicSpec& spec);

// What an 8-bit colour becomes through a FLI file: 6 bits per component,
// widened back as readers do.
Rgb FliColour(Rgb c);

}  // namespace orlanvex::test
