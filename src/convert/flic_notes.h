// The log lines a slot's FLIC file earns beside its sprites: its frame count,
// what our reader passed over in it, and, on ffmpeg's path, how ffmpeg's GIF
// compares with our own decode of the same frames.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "image/flic_reader.h"
#include "image/gif_reader.h"

namespace orlanvex {

// "walk.flc: 120 frames | 120 snímků", the file by its name alone (the slot
// box shows where it lies), for every slot that converts, whichever
// converter read it; the command line's --quiet leaves it out.
std::string FlicFramesLine(const std::string& flic_path, std::size_t frames);

// One line per kind of thing passed over (unknown chunk types, bytes after
// the frames where the header's size is wrong, the last frame's missing pad
// byte); none for a well-formed file.
std::vector<std::string> PassedOverLines(const std::string& flic_path, const FlicAnimation& flic);

// "<file>: its header gives 8 directions of 5 frames, but ...; every frame
// kept | ...", for a file with Civilization III's fields that keeps every
// frame chunk (FlicAnimation::RingFramesKept): the sprites then hold frames
// the game would not show, and the line says why.
std::optional<std::string> RingFramesKeptLine(const std::string& flic_path,
                                              const FlicAnimation& flic);

// How ffmpeg's GIF differs from our decode: frames that differ (a frame one
// has and the other not counts) and the pixels whose colour differs.
struct FrameDifference {
  std::size_t frames = 0;
  std::size_t pixels = 0;
};

// Colours are compared, not indices: the GIF's palette is ffmpeg's own.
FrameDifference CompareWithGif(const FlicAnimation& flic, const GifImage& gif);

// "<file>: ffmpeg's GIF differs from the file in ..., the built-in
// converter reads it right", for a difference that is not nothing.
std::optional<std::string> DifferenceLine(const std::string& flic_path,
                                          const FrameDifference& difference,
                                          std::size_t flic_frames);

// Where our reader cannot read the file, the frames ffmpeg gives are all the
// run knows: the line says that nothing checked them (for a damaged file they
// may be wrong), and that their count and the ring frame are a guess.
inline constexpr const char* kUncheckedSprites = "the sprites are unchecked";
std::string UncheckedFramesLine(const std::string& flic_path, const FlicError& error);

}  // namespace orlanvex
