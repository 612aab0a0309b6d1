// GIF files as giflib reads them: a decoder independent of ours, for the
// tests that check our GIF reader, our GIF copies and ffmpeg's GIFs against
// it, and for the benchmark that times ours beside it. Native builds only:
// the Windows cross build has no giflib.
#pragma once

#include <gif_lib.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "image/palette.h"

namespace orlanvex::test {

using GiflibFile = std::unique_ptr<GifFileType, void (*)(GifFileType*)>;

// The whole file read by DGifSlurp, or giflib's reason why it could not.
struct GiflibGif {
  GiflibFile file{nullptr, [](GifFileType*) {}};  // null when it could not
  std::string error;                              // empty when it could
};

GiflibGif SlurpGif(std::span<const std::uint8_t> bytes);
GiflibGif SlurpGifFile(const std::string& path);

// The colour table frame's pixels index: its own, else the screen's; null
// when it has neither.
const ColorMapObject* FrameColourMap(const GifFileType& gif, int frame);
// A table's colours, as many as it holds; none for no table.
std::vector<Rgb> GiflibColours(const ColorMapObject* map);

}  // namespace orlanvex::test
