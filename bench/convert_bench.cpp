// What Convert costs besides the converter, for a 120-frame 240 x 240 GIF
// (n = 15, 75 sprites). Three figures from one run:
//   Convert/FakeConverter   Convert whole, its converter a script that copies the prepared GIF;
//   FakeConverterAlone      that script run the same way, nothing else;
//   FfmpegReencode          the real converter turning the same GIF into temp.gif, as a
//                           yardstick for the converter's own time (the FLIC input it normally
//                           reads costs it about the same as this GIF).
// Convert's own time is the first minus the second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/run_host.h"
#include "app/run_state.h"
#include "convert/convert.h"
#include "convert/converter.h"
#include "convert/run_tool_captured.h"
#include "platform/file_system.h"
#include "support/gif_writer.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

constexpr int kFrames = 120;
constexpr int kSize = 240;
constexpr const char* kRealConverter = "/usr/bin/ffmpeg";

// Serves the options and keeps the preview, as the window does; logs nothing.
class QuietHost : public RunHost {
 public:
  std::string SlotPathText(int) override { return {}; }
  void SetSlotMark(int, SlotMark) override {}
  std::string ExportName() override { return "Export"; }
  void SetCommandsEnabled(bool) override {}
  void AppendLog(const std::string&) override {}
  int ProgressMax() override { return 65; }
  void SetProgress(int) override {}
  void SetProgressError() override {}
  bool GifCopyOption() override { return false; }
  bool NearBlackOption() override { return true; }
  void ShowSprite(const Surface32& sprite) override { preview_ = sprite; }
  void BlankPreview() override { preview_.Clear(kOpaqueBlack); }
  void PumpEvents() override {}

 private:
  Surface32 preview_;
};

// A unit on a purple field: a body whose outline and shading change from
// frame to frame, with near-black and near-white pixels in it.
test::GifSpec UnitAnimation() {
  test::GifSpec spec;
  spec.screen_width = kSize;
  spec.screen_height = kSize;
  spec.global_table.push_back({255, 0, 255});
  for (int i = 1; i < 256; ++i) {
    spec.global_table.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                                 static_cast<std::uint8_t>((i * 7) % 256)});
  }
  for (int f = 0; f < kFrames; ++f) {
    test::GifFrameSpec frame;
    frame.width = kSize;
    frame.height = kSize;
    frame.indices.assign(kSize * kSize, 0);
    const double phase = f * 0.3;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const double dx = (x - 120.0 - 10 * std::sin(phase)) / 55.0;
        const double dy = (y - 130.0) / 85.0;
        if (dx * dx + dy * dy <= 1.0) {
          frame.indices[y * kSize + x] = static_cast<std::uint8_t>(1 + (x * 3 + y + f) % 255);
        }
      }
    }
    spec.frames.push_back(std::move(frame));
  }
  return spec;
}

struct Fixture {
  test::TempDir dir;
  std::string source_gif = dir.Folder() + "unit.gif";
  std::string export_dir = dir.Folder() + "Export";

  Fixture() {
    test::WriteGifFile(source_gif, UnitAnimation());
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

void RunAlone(const std::string& program, const std::vector<std::string>& arguments) {
  RunToolCaptured(
      program, arguments, [](std::string_view) {}, [] {});
}

void BM_ConvertWithFakeConverter(benchmark::State& bench) {
  Fixture& fx = SharedFixture();
  QuietHost host;
  ConvertSetup setup{fx.FakeConverter(), fx.dir.Folder(), true};
  for (auto _ : bench) {
    IndexLines index;
    RunState state{5, fx.dir.Folder() + "unit.flc", fx.export_dir, &index, false};
    Convert(state, host, setup);
    if (index.size() != 3 * 75) bench.SkipWithError("wrong sprite count");
  }
}
BENCHMARK(BM_ConvertWithFakeConverter)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FakeConverterAlone(benchmark::State& bench) {
  Fixture& fx = SharedFixture();
  for (auto _ : bench) {
    RunAlone(fx.FakeConverter(), ConverterArguments(fx.dir.Folder() + "unit.flc", fx.TempGif()));
    DeleteFileAt(fx.TempGif());
  }
}
BENCHMARK(BM_FakeConverterAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FfmpegReencode(benchmark::State& bench) {
  Fixture& fx = SharedFixture();
  if (!FileExists(kRealConverter)) {
    bench.SkipWithError("no ffmpeg");
    return;
  }
  for (auto _ : bench) {
    RunAlone(kRealConverter, ConverterArguments(fx.source_gif, fx.TempGif()));
    if (!FileExists(fx.TempGif())) bench.SkipWithError("ffmpeg wrote no GIF");
    DeleteFileAt(fx.TempGif());
  }
}
BENCHMARK(BM_FfmpegReencode)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orlanvex

BENCHMARK_MAIN();
