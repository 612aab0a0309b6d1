// The GIF reader's fuzz target. Any bytes must either load or raise GifError;
// every frame that loads must hold exactly width x height pixels, all readable.
// Anything else (another exception, a crash, a sanitizer report) is a finding.
//
// Built with ORLANVEX_FUZZ_MAX_DECODED_BYTES, it decodes under that smaller
// limit instead of the reader's own: frames near the real limit take seconds
// each to fill, and would otherwise leave little time for the rest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "image/gif_reader.h"

namespace {

using orlanvex::GifError;
using orlanvex::GifFrame;
using orlanvex::GifImage;
using orlanvex::Surface8;

constexpr char kSourceName[] = "fuzz.gif";

// A broken promise of the reader's own; libFuzzer reports the abort as a crash.
void Require(bool holds) {
  if (!holds) std::abort();
}

// Reads every pixel so the sanitizers see any outside the allocation. The
// volatile store keeps the reads from being optimised away.
void TouchPixels(const Surface8& bitmap) {
  std::uint32_t sum = 0;
  for (std::uint8_t index : bitmap.Pixels()) sum += index;
  volatile std::uint32_t sink = sum;
  (void)sink;
}

GifImage Load(std::span<const std::uint8_t> data) {
#ifdef ORLANVEX_FUZZ_MAX_DECODED_BYTES
  return GifImage::LoadFromMemory(data, kSourceName, ORLANVEX_FUZZ_MAX_DECODED_BYTES);
#else
  return GifImage::LoadFromMemory(data, kSourceName);
#endif
}

void CheckFrame(const GifFrame& frame) {
  try {
    const Surface8& bitmap = frame.Bitmap();
    Require(bitmap.Width() == frame.Width() && bitmap.Height() == frame.Height());
    Require(bitmap.Width() >= 0 && bitmap.Height() >= 0);
    Require(bitmap.Pixels().size() == static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
    TouchPixels(bitmap);
  } catch (const GifError& e) {
    Require(e.what() == std::string(kSourceName) + ": " + e.reason());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const GifImage gif = Load(std::span(data, size));
    for (std::size_t i = 0; i < gif.FrameCount(); ++i) {
      if (gif.Frame(i).HasImage()) CheckFrame(gif.Frame(i));
    }
  } catch (const GifError& e) {
    Require(e.what() == std::string(kSourceName) + ": " + e.reason());
  }
  return 0;
}
