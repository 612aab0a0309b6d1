// FLIC files assembled byte by byte, for fixtures that must hold one exact
// chunk form (an opcode, a count sign, a palette packet that wraps) whatever
// the FLIC writer would choose to code, and for forms it never writes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "support/flic_writer.h"

namespace orlanvex::test {

using FlicBytes = std::vector<std::uint8_t>;

// Appends little-endian words; bytes as they are.
void PutWord(FlicBytes& out, unsigned value);
FlicBytes Words(std::initializer_list<unsigned> values);
FlicBytes Join(std::initializer_list<FlicBytes> parts);

struct FlicChunk {
  std::uint16_t type = 0;
  FlicBytes payload;  // after the chunk's size and type
};

struct FlicLayout {
  std::uint16_t magic = 0xAF12;
  int width = 0, height = 0;
  int header_frames = -1;   // -1: the number of frames given
  std::uint32_t speed = 0;  // as stored: 1/70 s (FLI, 16 bits) or ms (FLC, 32 bits)
  std::uint16_t depth = 8;
  bool prefix_chunk = false;  // a file-level prefix chunk before the first frame
  // Each frame's sub-chunks in order. A chunk of odd length is padded to an
  // even one, the pad counted in its size.
  std::vector<std::vector<FlicChunk>> frames;
  // When not 0, what every frame header's sub-chunk count says instead of the truth.
  int stated_sub_chunks = 0;
};

FlicBytes AssembleFlic(const FlicLayout& layout);

// A FLC of 16-bit colour, the form ffmpeg reads (depth 16, one COPY chunk
// of little-endian RGB555 words a frame) and our reader refuses: `frames`
// frames of width x height, purple with a green bar two columns wide that
// moves a column a frame. Its colours survive RGB555 exactly.
FlicBytes Depth16Flic(int width, int height, int frames);

// The same pictures as an 8-bit FLC from our FLIC writer, and the writer's
// spec of it, for other forms of the same frames.
FlicBytes Depth8Twin(int width, int height, int frames);
FlicSpec Depth8TwinSpec(int width, int height, int frames);

// A COLOR_256 chunk setting all 256 entries: entry i is (i, 3i mod 256,
// 255 - i), so every index has a colour of its own.
FlicChunk DistinctPalette();

}  // namespace orlanvex::test
