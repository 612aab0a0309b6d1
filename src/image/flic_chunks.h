// The decoders of a FLIC frame's sub-chunks. Each applies its chunk to the
// picture and palette that the frames before it left. A chunk that breaks its
// own rules raises FlicChunkFault; the frame reader adds the file and frame.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "image/flic_reason.h"
#include "image/surface8.h"

namespace orlanvex {

struct FlicChunkFault {
  FlicReason reason;  // names the chunk and what is wrong with it
};

// payload: the chunk's bytes after its size and type; canvas: the picture and
// palette as the frames so far left them. False for a chunk of a type this
// reader does not know, which leaves the canvas as it was.
bool ApplyFlicChunk(std::uint16_t type, std::span<const std::uint8_t> payload, Surface8& canvas);

// Whether ApplyFlicChunk knows chunks of this type.
bool FlicChunkKnown(std::uint16_t type);

// The bytes a COLOR_256 or COLOR_64 chunk takes by its packets, its header
// included and an odd length rounded up to even where chunk holds the pad
// byte; nothing where the packets run past chunk. chunk: from the chunk's
// size field to the end of its frame. For files whose palette chunks carry
// no size of their own.
std::optional<std::size_t> FlicPaletteChunkExtent(std::span<const std::uint8_t> chunk);

}  // namespace orlanvex
