// Decodes unit-sized FLC files (120 frames of 240 x 240, the unit figure)
// from memory with our reader: one that ends with a single ring frame, and
// one of eight directions whose every direction ends with its own, the shape
// of Civilization III's files, with and without the header fields that make
// the reader drop those ring frames, and with every palette chunk's size
// unset as the game's files hold them, so that the reader measures them.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "image/flic_format.h"
#include "image/flic_reader.h"
#include "samples/unit_animation.h"
#include "support/flic_damage.h"
#include "support/flic_writer.h"
#include "unit_files.h"

namespace orlanvex {
namespace {

constexpr int kDirections = 8;

const std::vector<std::uint8_t>& SingleRingFlc() {
  static const std::vector<std::uint8_t> bytes =
      test::EncodeFlic(UnitFlic(test::kUnitSize, test::kUnitSize, test::kUnitFrames, true));
  return bytes;
}

// Civilization III's shape: a ring frame after each direction. With the
// header's fields the reader drops them by the header's structure; without them it keeps all 128 frames.
const std::vector<std::uint8_t>& DirectionRingsFlc(bool header_fields) {
  static const std::vector<std::uint8_t> marked = test::EncodeFlic(
      Civ3UnitFlic(test::kUnitSize, test::kUnitSize, kDirections, test::kUnitFrames / kDirections));
  static const std::vector<std::uint8_t> unmarked = [] {
    std::vector<std::uint8_t> bytes = marked;
    bytes[flic::kCiv3MarkOffset] = 0;
    return bytes;
  }();
  return header_fields ? marked : unmarked;
}

const std::vector<std::uint8_t>& PaletteSizesUnsetFlc() {
  static const std::vector<std::uint8_t> bytes =
      test::WithPaletteSizesUnset(DirectionRingsFlc(true));
  return bytes;
}

void Decode(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
  std::size_t frames = 0;
  for (auto _ : state) {
    const FlicAnimation flic = FlicAnimation::LoadFromMemory(bytes);
    frames = flic.FrameCount();
    benchmark::DoNotOptimize(flic.Frame(frames - 1).Pixels().data());
  }
  if (frames == 0) throw std::runtime_error("no frames");
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations() * frames),
                                                  benchmark::Counter::kIsRate);
}

void BM_SingleRingFrame(benchmark::State& state) {
  Decode(state, SingleRingFlc());
}

void BM_DirectionRingFramesDropped(benchmark::State& state) {
  Decode(state, DirectionRingsFlc(true));
}

void BM_DirectionRingFramesUnmarked(benchmark::State& state) {
  Decode(state, DirectionRingsFlc(false));
}

void BM_PaletteSizesUnset(benchmark::State& state) {
  Decode(state, PaletteSizesUnsetFlc());
}

BENCHMARK(BM_SingleRingFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectionRingFramesDropped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectionRingFramesUnmarked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaletteSizesUnset)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orlanvex

BENCHMARK_MAIN();
