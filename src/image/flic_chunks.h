// The decoders of a FLIC frame's sub-chunks. Each applies its chunk to the
// picture and palette that the frames before it left. A chunk that breaks its
// own rules raises FlicChunkFault; the frame reader adds the file and frame.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "image/indexed_bitmap.h"

namespace orlanvex {

struct FlicChunkFault {
  std::string reason;  // names the chunk and what is wrong with it
};

// The picture as the frames so far left it: width * height indices, top row first.
struct FlicCanvas {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  Palette palette{};
};

// payload: the chunk's bytes after its size and type. False for a chunk of a
// type this reader does not know, which leaves the canvas as it was.
bool ApplyFlicChunk(std::uint16_t type, std::span<const std::uint8_t> payload, FlicCanvas& canvas);

}  // namespace orlanvex
