/*
 * Opens a GIF from memory or from a path and lets giflib decode all of it in one go. Both ways end
 * in the same step, which takes ownership of the handle and turns a failure into giflib's error
 * text. The colour helpers then work on the decoded result.
 */
#include "support/giflib_gif.h"

#include <algorithm>
#include <cstring>

namespace orlanvex::test {

namespace {

struct MemorySource {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int wanted) {
  auto* source = static_cast<MemorySource*>(gif->UserData);
  // Near the end fewer bytes than wanted are handed over, and 0 once the source is used up, which
  // giflib sees as a failed read.
  const std::size_t n = std::min<std::size_t>(wanted, source->bytes.size() - source->at);
  std::memcpy(out, source->bytes.data() + source->at, n);
  source->at += n;
  return static_cast<int>(n);
}

// Adapts DGifCloseFile to the one-argument deleter of GiflibFile; an error on closing is dropped.
void Close(GifFileType* gif) {
  DGifCloseFile(gif, nullptr);
}

// Takes the opened file, or the reason it did not open, and slurps it.
GiflibGif Slurped(GifFileType* opened, int open_error) {
  GiflibGif read;
  if (opened == nullptr) {
    read.error = GifErrorString(open_error);
    return read;
  }
  // Ownership is taken before the slurp, so the handle is closed even when decoding fails.
  read.file = GiflibFile(opened, Close);
  if (DGifSlurp(opened) != GIF_OK) read.error = GifErrorString(opened->Error);
  return read;
}

}  // namespace

// The source is read only while DGifSlurp runs, so it may live on the stack.
GiflibGif SlurpGif(std::span<const std::uint8_t> bytes) {
  MemorySource source{bytes};
  int error = 0;
  GifFileType* opened = DGifOpen(&source, ReadFromMemory, &error);
  return Slurped(opened, error);
}

GiflibGif SlurpGifFile(const std::string& path) {
  int error = 0;
  GifFileType* opened = DGifOpenFileName(path.c_str(), &error);
  return Slurped(opened, error);
}

const ColorMapObject* FrameColourMap(const GifFileType& gif, int frame) {
  const ColorMapObject* own = gif.SavedImages[frame].ImageDesc.ColorMap;
  return own != nullptr ? own : gif.SColorMap;
}

std::vector<Rgb> GiflibColours(const ColorMapObject* map) {
  std::vector<Rgb> colours;
  // The null test sits in the loop condition, so no table gives an empty list.
  for (int c = 0; map != nullptr && c < map->ColorCount; ++c) {
    colours.push_back({map->Colors[c].Red, map->Colors[c].Green, map->Colors[c].Blue});
  }
  return colours;
}

}  // namespace orlanvex::test
