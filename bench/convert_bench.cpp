// What Convert costs besides the converter, for a 120-frame 240 x 240
// animation (n = 15, 75 sprites). The animation is written as an FLC, the real
// converter turns it into the GIF once, and three figures come from one run:
//   ConvertWithFakeConverter  Convert whole, its converter a script that copies that GIF;
//   FakeConverterAlone        the script run the same way, nothing else;
//   RealConverter             ffmpeg turning the FLC into the GIF, as Convert starts it.
// Convert's own time is the first minus the second; the target is at most a
// tenth of the third.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "convert/convert.h"
#include "convert/convert_host.h"
#include "convert/ffmpeg_arguments.h"
#include "convert/run_tool_captured.h"
#include "image/gif_writer.h"
#include "platform/file_system.h"
#include "support/converter_arguments_of_file.h"
#include "support/flic_writer.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

constexpr int kFrames = 120;
constexpr int kSize = 240;

// Logs nothing; the setup's preview keeps the last sprite, as the window's run does.
class QuietHost : public ConvertHost {
 public:
  void AppendLog(const std::string&) override {}
  void BlockDone() override {}
  void PumpEvents() override {}
};

// A unit on a purple field: a body whose outline and shading change from
// frame to frame. Palette index 0 is the purple, 1..255 a ramp.
Rgb PaletteColour(int i) {
  if (i == 0) return {255, 0, 255};
  return {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
          static_cast<std::uint8_t>((i * 7) % 256)};
}

std::vector<std::uint8_t> FrameIndices(int f) {
  std::vector<std::uint8_t> indices(kSize * kSize, 0);
  const double phase = f * 0.3;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double dx = (x - 120.0 - 10 * std::sin(phase)) / 55.0;
      const double dy = (y - 130.0) / 85.0;
      if (dx * dx + dy * dy <= 1.0) {
        indices[y * kSize + x] = static_cast<std::uint8_t>(1 + (x * 3 + y + f) % 255);
      }
    }
  }
  return indices;
}

// The same animation as an FLC, the converter's input.
FlicSpec UnitFlc() {
  FlicSpec spec;
  spec.width = kSize;
  spec.height = kSize;
  for (int i = 0; i < 256; ++i) spec.palette[i] = PaletteColour(i);
  for (int f = 0; f < kFrames; ++f) spec.frames.push_back(FrameIndices(f));
  return spec;
}

// The same animation written by our GIF writer, for when there is no ffmpeg.
GifSpec UnitGif() {
  GifSpec spec;
  spec.screen_width = kSize;
  spec.screen_height = kSize;
  for (int i = 0; i < 256; ++i) spec.global_table.push_back(PaletteColour(i));
  for (int f = 0; f < kFrames; ++f) {
    GifFrameSpec frame;
    frame.width = kSize;
    frame.height = kSize;
    frame.indices = FrameIndices(f);
    spec.frames.push_back(std::move(frame));
  }
  return spec;
}

void RunAlone(const std::string& program, const std::vector<std::string>& arguments) {
  RunToolCaptured(
      program, arguments, [](std::string_view) {}, [] {});
}

struct Fixture {
  TempDir dir;
  std::string source_flc = dir.Folder() + "unit.flc";
  std::string source_gif = dir.Folder() + "unit.gif";
  std::string export_dir = dir.Folder() + "Export";

  Fixture() {
    WriteFlicFile(source_flc, UnitFlc());
    // The fake hands Convert exactly what the real converter makes of the FLC.
    if (FileExists(kRealConverter))
      RunAlone(kRealConverter, ConverterArgumentsOfFile(source_flc, source_gif));
    if (!FileExists(source_gif)) WriteGifFile(source_gif, UnitGif());
    ForceDirectories(export_dir);
    setenv("ORLANVEX_FAKE_GIF", source_gif.c_str(), 1);
  }
  std::string FakeConverter() const {
    return std::string(ORLANVEX_FAKE_CONVERTERS) + kPathSeparator + "copy_gif_from_env";
  }
  std::string TempGif() const { return dir.Folder() + kTempGifName; }
};

Fixture& SharedFixture() {
  static Fixture fixture;
  return fixture;
}

// Argument 1: the export folder still holds the previous iteration's sprites,
// which are then replaced (ext4 flushes a file rewritten after truncation on
// close, so this costs more wall time); 0: it is emptied first, untimed.
void BM_ConvertWithFakeConverter(benchmark::State& bench) {
  Fixture& fx = SharedFixture();
  const bool replacing = bench.range(0) != 0;
  QuietHost host;
  Surface32 preview;
  ConvertSetup setup;
  setup.converter = ConverterKind::kFfmpeg;
  setup.converter_path = fx.FakeConverter();
  setup.temp_folder = fx.dir.Folder();
  setup.preview = [&preview](const Surface32& sprite, const SpriteIndices*) { preview = sprite; };
  for (auto _ : bench) {
    if (!replacing) {
      bench.PauseTiming();
      std::filesystem::remove_all(fx.export_dir);
      ForceDirectories(fx.export_dir);
      bench.ResumeTiming();
    }
    const SlotJob job{5, fx.source_flc, fx.export_dir, "run", {}};
    if (Convert(job, host, setup).index_lines.size() != 3 * 75) {
      bench.SkipWithError("wrong sprite count");
    }
  }
}
BENCHMARK(BM_ConvertWithFakeConverter)
    ->ArgName("replacing")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FakeConverterAlone(benchmark::State& bench) {
  Fixture& fx = SharedFixture();
  for (auto _ : bench) {
    RunAlone(fx.FakeConverter(), ConverterArgumentsOfFile(fx.source_flc, fx.TempGif()));
    DeleteFileAt(fx.TempGif());
  }
}
BENCHMARK(BM_FakeConverterAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RealConverter(benchmark::State& bench) {
  Fixture& fx = SharedFixture();
  if (!FileExists(kRealConverter)) {
    bench.SkipWithError("no ffmpeg");
    return;
  }
  for (auto _ : bench) {
    RunAlone(kRealConverter, ConverterArgumentsOfFile(fx.source_flc, fx.TempGif()));
    if (!FileExists(fx.TempGif())) bench.SkipWithError("ffmpeg wrote no GIF");
    DeleteFileAt(fx.TempGif());
  }
}
BENCHMARK(BM_RealConverter)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orlanvex::test

BENCHMARK_MAIN();
