// Decodes one animation-sized GIF (120 frames of 240 x 240, 256 colours) from
// memory with our reader and with giflib, so the two figures come from the
// same run on the same bytes.
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

#include "image/gif_reader.h"
#include "image/gif_writer.h"
#include "support/giflib_gif.h"

namespace orlanvex {
namespace {

using test::GiflibGif;
using test::SlurpGif;

constexpr int kFrames = 120;
constexpr int kSide = 240;
constexpr int kColours = 256;
constexpr std::uint8_t kPurple = 0;

// Red equals the index, so no two entries are the same colour. Green wraps at 256 in the cast: i =
// 100 gives 300, stored as 44.
std::vector<Rgb> FullTable() {
  std::vector<Rgb> table(kColours);
  table[kPurple] = {255, 0, 255};
  for (int i = 1; i < kColours; ++i) {
    table[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 3),
                static_cast<std::uint8_t>(255 - i)};
  }
  return table;
}

// A shaded figure that moves from frame to frame on a purple field, with a
// sprinkle of noise over everything, like a converted unit animation.
GifFrameSpec AnimationFrame(int frame_number, std::mt19937& rng) {
  GifFrameSpec frame;
  frame.width = kSide;
  frame.height = kSide;
  frame.indices.resize(static_cast<std::size_t>(kSide) * kSide);
  // The centre steps right one pixel a frame from 80 to 159, then frame 80 starts again at 80.
  const int cx = 80 + frame_number % 80, cy = 120;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Halving dy stretches the circle of radius 50 into an ellipse about 200 pixels high; the
      // bar below y = 150 runs on to the bottom edge.
      const int dx = x - cx, dy = (y - cy) / 2;
      const bool figure = dx * dx + dy * dy < 50 * 50 || (std::abs(dx) < 10 && y > 150);
      // The remainder is 0..254, so adding 1 keeps the figure off the purple index: x = 100, y =
      // 120 in frame 0 gives 900 % 255 = 135, index 136.
      int index = figure ? 1 + (x * 3 + y * 5 + frame_number) % (kColours - 1) : kPurple;
      // About one pixel in 16 is redrawn from all 256 indices, purple included, which breaks up
      // the long runs that LZW would pack well.
      if (rng() % 16 == 0) index = static_cast<int>(rng() % kColours);
      frame.indices[static_cast<std::size_t>(y) * kSide + x] = static_cast<std::uint8_t>(index);
    }
  }
  return frame;
}

// Built on the first call and then shared. The fixed seed repeats the same bytes in every run, and
// one generator passed through the frames in order gives each its own noise.
const std::vector<std::uint8_t>& AnimationGif() {
  static const std::vector<std::uint8_t> bytes = [] {
    std::mt19937 rng(42);
    GifSpec spec;
    spec.screen_width = kSide;
    spec.screen_height = kSide;
    spec.global_table = FullTable();
    for (int i = 0; i < kFrames; ++i) spec.frames.push_back(AnimationFrame(i, rng));
    return EncodeGif(spec);
  }();
  return bytes;
}

// Call it after the timing loop, when iterations() is the final count. The byte rate is of encoded
// GIF bytes, not of pixels.
void SetCounters(benchmark::State& state) {
  const auto& bytes = AnimationGif();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations() * kFrames),
                                                  benchmark::Counter::kIsRate);
}

void BM_OurReader(benchmark::State& state) {
  // Fetched before the loop, so that encoding the GIF is not timed.
  const auto& bytes = AnimationGif();
  for (auto _ : state) {
    GifImage gif = GifImage::LoadFromMemory(bytes);
    if (gif.FrameCount() != kFrames) throw std::runtime_error("wrong frame count");
    benchmark::DoNotOptimize(gif.Frame(kFrames - 1).Bitmap().Pixels().data());
  }
  SetCounters(state);
}

void BM_Giflib(benchmark::State& state) {
  const auto& bytes = AnimationGif();
  for (auto _ : state) {
    const GiflibGif read = SlurpGif(bytes);
    // The error is tested first, so file is only dereferenced after a read that reported none.
    if (!read.error.empty() || read.file->ImageCount != kFrames) {
      throw std::runtime_error("giflib failed");
    }
    benchmark::DoNotOptimize(read.file->SavedImages[kFrames - 1].RasterBits);
  }
  SetCounters(state);
}

BENCHMARK(BM_OurReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Giflib)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orlanvex

BENCHMARK_MAIN();
