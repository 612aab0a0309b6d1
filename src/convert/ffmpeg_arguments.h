// The external converter's command line: what it depends on in the FLIC
// file, and the arguments that make ffmpeg write the GIF we can read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "image/flic_reader.h"

namespace orlanvex {

// The header's frame count of bytes with a FLIC header, when it is not 0.
std::optional<int> FlicFrameCount(std::span<const std::uint8_t> bytes);

// What the converter's arguments depend on.
struct FlicFacts {
  std::optional<int> frames;     // the animation's frames, the ring frames not counted
  bool palette_changes = false;  // some frame's palette differs from the first's
  // Frame chunks that are no frames (our reader's ring frames) and that frames
  // follow, by their places among the file's frame chunks: ffmpeg decodes
  // every chunk, and -frames:v keeps out only those after the last frame.
  std::vector<std::size_t> skipped_chunks;
};

// From our own reader's animation where it read the file. A file it cannot
// read may still be one the converter reads: then the header's count
// (FlicFrameCount of the file's bytes) and one palette; where the header
// gives Civilization III's directions and the file holds a ring frame's
// chunk more for each, those chunks are guessed to be its ring frames.
FlicFacts FlicFactsOf(const FlicAnimation& flic);
FlicFacts FlicFactsOf(std::span<const std::uint8_t> unreadable_bytes);

// The converter's arguments, one element each, in order. Where the palette
// changes between frames, each GIF frame gets a palette of its own; else one
// palette for the whole file, which is faster. Skipped chunks are filtered
// out before either, and the frames after them keep their pace.
std::vector<std::string> ConverterArguments(const std::string& flic_path,
                                            const std::string& temp_gif_path,
                                            const FlicFacts& facts);

}  // namespace orlanvex
