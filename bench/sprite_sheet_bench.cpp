// The sprite sheet of the largest run: thirteen slots of 120-frame 240 x 240
// FLIC files, converted once with the built-in converter. Times what the
// result window does when it opens (read the 975 sprites back, lay
// out and draw the sheet), one Play step of every row, and what --sheet adds
// to a run (the same, plus the PNG encoding). With ORLANVEX_SHEET_BENCH_FLIC
// naming a folder, the thirteen FLIC files are also left there, for timing
// whole orlanvex-cli processes with and without --sheet by hand;
// bench/sheet_cli_bench times them itself.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "quiet_run_host.h"
#include "run/slot_table.h"
#include "run/unit_run.h"
#include "samples/unit_animation.h"
#include "sheet/sheet_input.h"
#include "sheet/sheet_png.h"
#include "sheet/sprite_sheet.h"
#include "support/flic_writer.h"
#include "support/temp_dir.h"
#include "window/core/sheet_viewer.h"

namespace orlanvex::test {
namespace {

constexpr int kFrames = 120;
constexpr int kSize = 240;

// The export of the whole table, made once.
class Export {
 public:
  Export() {
    const char* keep = std::getenv("ORLANVEX_SHEET_BENCH_FLIC");
    std::vector<std::string> files;
    for (const auto& row : kSlots) {
      const std::string name = std::string(row.gif_name) + ".flc";
      const FlicSpec spec = UnitFlic(kSize, kSize, kFrames, true);
      WriteFlicFile(dir_.Folder() + name, spec);
      if (keep != nullptr) WriteFlicFile(std::string(keep) + "/" + name, spec);
      files.push_back(dir_.Folder() + name);
    }
    QuietRunHost host;
    RunRequest request;
    request.units = {UnitOfFiles(files, dir_.Folder() + "Export")};
    request.converter = ConverterKind::kBuiltin;
    request.jobs = 1;
    unit_ = ConvertUnits(host, request).units.at(0);
  }
  const UnitReport& Unit() const { return unit_; }

 private:
  TempDir dir_;
  UnitReport unit_;
};

const UnitReport& TheExport() {
  static const Export the_export;
  return the_export.Unit();
}

void BM_SheetWindowOpens(benchmark::State& state) {
  const UnitReport& unit = TheExport();
  for (auto _ : state) {
    SheetViewer viewer(LoadSpriteSheet(unit), unit.unit.export_dir);
    benchmark::DoNotOptimize(viewer.Picture().Pixels().data());
    state.counters["width"] = viewer.Picture().Width();
    state.counters["height"] = viewer.Picture().Height();
  }
}
BENCHMARK(BM_SheetWindowOpens)->Unit(benchmark::kMillisecond);

// Every row moves on by one frame: the most a Play tick ever redraws.
void BM_PlayStepEveryRow(benchmark::State& state) {
  const UnitReport& unit = TheExport();
  SheetViewer viewer(LoadSpriteSheet(unit), unit.unit.export_dir);
  viewer.SetPlaying(true, 0);
  long long now = 0;
  for (auto _ : state) {
    now += 1000;  // a whole second: every row's frame changes
    benchmark::DoNotOptimize(viewer.Advance(now + viewer.RowFrame(0)));
  }
}
BENCHMARK(BM_PlayStepEveryRow)->Unit(benchmark::kMillisecond);

// As --pack --sheet does it for each unit: read back after the run in full
// colour, its colours counted, then drawn and compressed in bands on two
// threads. (A single run's --sheet reads its sprites while the run goes on:
// bench/sheet_cli_bench measures that as a whole process.)
void BM_SheetPng(benchmark::State& state) {
  const UnitReport& unit = TheExport();
  for (auto _ : state) {
    const std::vector<std::uint8_t> png = EncodeSheetPng(LoadSpriteSheet(unit), 2);
    state.counters["png_bytes"] = static_cast<double>(png.size());
  }
}
BENCHMARK(BM_SheetPng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orlanvex::test

BENCHMARK_MAIN();
