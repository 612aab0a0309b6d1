// What --sheet adds to a whole orlanvex-cli process, built-in converter: the
// largest run (thirteen 120-frame 240 x 240 slots: 975 sprites, a sheet of
// 1302 x 11260 pixels) and the samples, each with and without --sheet, in
// turn (A B A B ...), so that a drift of the shared machine's speed touches
// both alike. Prints the medians of wall time, CPU time (user + system) and
// peak resident memory, and the median of the ratios pair by pair, against
// the target of at most 1.25 x the wall time without --sheet.
//
// Usage: sheet_cli_bench [ROUNDS]   (default 7)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "run/slot_table.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"
#include "support/temp_dir.h"
#include "unit_files.h"
#include "whole_process.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

constexpr double kTargetRatio = 1.25;

// The run's files and arguments without --sheet; with it, "--sheet sheet.png"
// is added.
void Compare(const std::string& name, const std::vector<std::string>& run,
             const std::string& folder, int rounds) {
  std::vector<std::string> with_sheet = run;
  with_sheet.insert(with_sheet.end(), {"--sheet", "sheet.png"});
  RunProcess(run, folder);  // warm-up: the files in the page cache
  RunProcess(with_sheet, folder);
  ProcessSeries without, with;
  std::vector<double> wall_ratio, cpu_ratio;
  for (int r = 0; r < rounds; ++r) {
    without.Add(RunProcess(run, folder));
    with.Add(RunProcess(with_sheet, folder));
    wall_ratio.push_back(with.wall.back() / without.wall.back());
    cpu_ratio.push_back(with.cpu.back() / without.cpu.back());
  }
  std::printf("%s, medians of %d:\n", name.c_str(), rounds);
  std::printf("  without --sheet: wall %.3f s, cpu %.3f s, peak %.1f MB\n", Median(without.wall),
              Median(without.cpu), Median(without.peak_mb));
  std::printf("  with --sheet:    wall %.3f s, cpu %.3f s, peak %.1f MB\n", Median(with.wall),
              Median(with.cpu), Median(with.peak_mb));
  const double ratio = Median(wall_ratio);
  std::printf(
      "  with / without:  wall %.2f x (%.2f to %.2f), cpu %.2f x; target wall <= %.2f x: %s\n",
      ratio, *std::min_element(wall_ratio.begin(), wall_ratio.end()),
      *std::max_element(wall_ratio.begin(), wall_ratio.end()), Median(cpu_ratio), kTargetRatio,
      ratio <= kTargetRatio ? "met" : "NOT met");
}

}  // namespace
}  // namespace orlanvex::test

int main(int argc, char** argv) {
  using namespace orlanvex;
  using namespace orlanvex::test;
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  TempDir dir;
  const std::string work = dir.path().string();
  std::vector<std::string> largest = {ORLANVEX_CLI_PATH, "--quiet", "--converter", "builtin"};
  for (const std::string& file : WriteUnitFiles(work)) largest.push_back(file);
  const std::string s = std::string(ORLANVEX_SAMPLES) + "/";
  const std::vector<std::string> samples = {ORLANVEX_CLI_PATH, "--quiet",      "--converter",
                                            "builtin",         s + "walk.flc", s + "run.flc",
                                            s + "die1.flc"};
  try {
    Compare("13 slots x 120 frames of 240 x 240", largest, work, rounds);
    Compare("the samples (walk, run, die1)", samples, work, rounds);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sheet_cli_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
