// A small FLIC writer for fixtures and benchmarks. FLC (0xAF12): a COLOR_256
// palette and a BYTE_RUN picture in the first frame, DELTA_FLC chunks after
// it, and the optional ring frame that real files end with. FLI (0xAF11):
// the same with COLOR_64 palettes and DELTA_FLI line deltas. Options give the
// other shapes real files have: COPY or BLACK first frames, palette changes
// between frames (only the changed entries are written), prefix and
// postage-stamp chunks, another magic and a header count that is wrong.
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

enum class FlicFormat { kFlc, kFli };

// How the first frame's picture is written.
enum class FirstPicture {
  kByteRun,
  kCopy,            // uncompressed, width * height bytes
  kBlackThenDelta,  // a BLACK chunk, then a delta from the all-0 picture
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
  std::uint16_t magic = 0;     // 0: the format's own
  int header_frames = -1;      // what the header's count says; -1: the true count
  bool prefix_chunk = false;   // a prefix chunk before the first frame
  bool postage_stamp = false;  // a postage stamp in the first frame

  const Palette& PaletteOf(std::size_t frame) const;
};

std::vector<std::uint8_t> EncodeFlic(const FlicSpec& spec);
void WriteFlicFile(const std::string& path, const FlicSpec& spec);

// A spec's frame as 24-bit RGB, as its reader should decode it: a FLI
// palette's components widened back from 6 bits.
std::vector<std::uint8_t> ExpectedRgb(const FlicSpec& spec, std::size_t frame);
Rgb FliColour(Rgb c);  // what an 8-bit colour becomes through a FLI file

// The palette of DrawUnitFrames: index 0 is the purple field, 1 a dark shadow
// just above black, 2 black, 3..15 body colours (with green), the rest a ramp.
Palette UnitPalette();

// frame_count frames of a figure on the purple field: the frames fall into
// eight direction blocks (any remainder belongs to none), every frame differs
// from the one before it, and the figure sits somewhere else in each block.
std::vector<std::vector<std::uint8_t>> DrawUnitFrames(int width, int height, int frame_count);

// A ready spec from the two helpers above.
FlicSpec UnitFlic(int width, int height, int frame_count, bool ring_frame = false);

// A UnitFlic whose palette fades: every frame darkens every colour but the
// purple field, and a stripe along the bottom row shows the whole ramp, so
// the frames together hold far more than 256 colours.
FlicSpec FadingUnitFlic(int width, int height, int frame_count, bool ring_frame = false);

}  // namespace orlanvex::test
