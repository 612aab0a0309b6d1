// The FLIC reader's fuzz target. Any bytes must either load or raise
// FlicError "<source>: <reason>"; a loaded file has at least one frame, each
// exactly width x height pixels, all readable. Anything else (another
// exception, a crash, a sanitizer report) is a finding.
//
// Built with ORLANVEX_FUZZ_MAX_DECODED_BYTES, it decodes under that smaller
// limit instead of the reader's own, for many more runs per second.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "image/flic_reader.h"

namespace {

using orlanvex::FlicAnimation;
using orlanvex::FlicError;
using orlanvex::Surface8;

constexpr char kSourceName[] = "fuzz.flc";

#ifdef ORLANVEX_FUZZ_MAX_DECODED_BYTES
constexpr std::size_t kMaxDecodedBytes = ORLANVEX_FUZZ_MAX_DECODED_BYTES;
#else
constexpr std::size_t kMaxDecodedBytes = orlanvex::kMaxFlicDecodedBytes;
#endif

// A broken promise of the reader's own; libFuzzer reports the abort as a crash.
void Require(bool holds) {
  if (!holds) std::abort();
}

// Reads every pixel and its colour so the sanitizers see any outside the
// allocation; the volatile store keeps the reads.
void TouchPixels(const Surface8& bitmap) {
  std::uint32_t sum = 0;
  for (std::uint8_t index : bitmap.Pixels()) sum += bitmap.Colours()[index].g + index;
  volatile std::uint32_t sink = sum;
  (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const FlicAnimation flic =
        FlicAnimation::LoadFromMemory(std::span(data, size), kSourceName, kMaxDecodedBytes);
    Require(flic.FrameCount() > 0 && flic.Width() > 0 && flic.Height() > 0);
    for (std::size_t i = 0; i < flic.FrameCount(); ++i) {
      const Surface8& bitmap = flic.Frame(i);
      Require(bitmap.Width() == flic.Width() && bitmap.Height() == flic.Height());
      Require(bitmap.Pixels().size() == static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
      TouchPixels(bitmap);
    }
  } catch (const FlicError& e) {
    Require(e.what() == std::string(kSourceName) + ": " + e.reason());
  }
  return 0;
}
