// Decodes unit-sized FLC files (120 frames of 240 x 240, the unit figure)
// from memory with our reader: one that ends with a single ring frame, and
// one of eight directions whose every direction ends with its own. The
// second is the shape of Civilization III's files, whose ring frames the
// reader compares with each direction's first frame.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "image/flic_reader.h"
#include "samples/unit_animation.h"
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

// Each direction's first frame again after its last, as the file's own frames.
const std::vector<std::uint8_t>& DirectionRingsFlc() {
  static const std::vector<std::uint8_t> bytes = [] {
    test::FlicSpec spec = UnitFlic(test::kUnitSize, test::kUnitSize, test::kUnitFrames);
    const std::size_t per_direction = spec.frames.size() / kDirections;
    std::vector<std::vector<std::uint8_t>> frames;
    for (std::size_t d = 0; d < kDirections; ++d) {
      const auto first = spec.frames.begin() + static_cast<std::ptrdiff_t>(d * per_direction);
      frames.insert(frames.end(), first, first + static_cast<std::ptrdiff_t>(per_direction));
      frames.push_back(*first);
    }
    spec.frames = std::move(frames);
    spec.header_frames = test::kUnitFrames;
    return test::EncodeFlic(spec);
  }();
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

void BM_DirectionRingFrames(benchmark::State& state) {
  Decode(state, DirectionRingsFlc());
}

BENCHMARK(BM_SingleRingFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectionRingFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orlanvex

BENCHMARK_MAIN();
