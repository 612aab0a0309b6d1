// What one unit costs as whole orlanvex-cli processes, built-in converter,
// on the largest run (thirteen 120-frame 240 x 240 slots). First --jobs 1, 2
// and 4 in turn, each beside a one-slot unit, round after round, so that a
// drift of the shared machine's speed touches all alike: the median of the
// --jobs 2 / --jobs 1 wall ratios pair by pair, against the target of at
// most 0.60 x, and the peak resident memory of each, which should grow with
// the jobs and not with the slots. Then the default jobs against
// bench/pillow_reference.py, the same job written with Pillow, paired the
// same way, against the target of at most 0.10 x its wall time. Every run
// writes a fresh export folder.
//
// Usage: unit_jobs_bench [ROUNDS]   (default 7)
//        unit_jobs_bench --make DIR  (only writes the unit into DIR, for timing by hand)

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "run/slot_pool.h"
#include "support/temp_dir.h"
#include "unit_files.h"
#include "whole_process.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

constexpr double kJobsTarget = 0.60;    // --jobs 2 / --jobs 1, wall
constexpr double kPillowTarget = 0.10;  // orlanvex-cli / Pillow, wall
constexpr std::array<int, 3> kJobCounts = {1, 2, 4};
constexpr const char* kOut = "Out";  // the export folder, under the work folder

// The command's export folder is removed first, so that every run creates
// its files anew rather than overwriting the last run's.
ProcessFigures RunFresh(const std::vector<std::string>& argv, const std::string& work) {
  fs::remove_all(fs::path(work) / kOut);
  return RunProcess(argv, work);
}

// jobs 0: no --jobs, the program's default.
std::vector<std::string> CliRun(const std::vector<std::string>& files, int jobs) {
  std::vector<std::string> argv = {ORLANVEX_CLI_PATH, "--converter", "builtin", "--export", kOut};
  if (jobs > 0) argv.insert(argv.end(), {"--jobs", std::to_string(jobs)});
  argv.insert(argv.end(), files.begin(), files.end());
  return argv;
}

std::vector<std::string> PillowRun(const std::vector<std::string>& files) {
  std::vector<std::string> argv = {ORLANVEX_BENCH_PYTHON, ORLANVEX_PILLOW_REFERENCE, kOut};
  argv.insert(argv.end(), files.begin(), files.end());
  return argv;
}

bool PillowReady() {
  const std::string probe =
      std::string("'") + ORLANVEX_BENCH_PYTHON + "' -c 'import PIL.Image' >/dev/null 2>&1";
  return std::system(probe.c_str()) == 0;
}

void PrintLoad(const char* when) {
  double load[3] = {};
  if (getloadavg(load, 3) == 3) {
    std::printf("load average %s: %.1f %.1f %.1f\n", when, load[0], load[1], load[2]);
  }
}

void PrintRow(const char* name, const ProcessSeries& s) {
  std::printf("  %-16s wall %.3f s, cpu %.3f s, peak %.1f MB\n", name, Median(s.wall),
              Median(s.cpu), Median(s.peak_mb));
}

// The median of the ratios pair by pair decides; the ratio of the medians is
// shown beside it.
void PrintRatio(const char* name, const std::vector<double>& ratios, double of_medians,
                double target) {
  const double ratio = Median(ratios);
  std::printf(
      "  %s: wall %.3f x pair by pair (%.3f to %.3f), %.3f x of the medians; "
      "target <= %.2f x: %s\n",
      name, ratio, *std::min_element(ratios.begin(), ratios.end()),
      *std::max_element(ratios.begin(), ratios.end()), of_medians, target,
      ratio <= target ? "met" : "NOT met");
}

void CompareJobs(const std::string& work, const std::vector<std::string>& unit, int rounds) {
  const std::vector<std::string> one_slot = {unit.front()};
  std::array<ProcessSeries, kJobCounts.size()> whole, single;
  std::vector<double> ratios;
  for (const int jobs : kJobCounts) RunFresh(CliRun(unit, jobs), work);  // warm-up
  for (int r = 0; r < rounds; ++r) {
    for (std::size_t k = 0; k < kJobCounts.size(); ++k) {
      whole[k].Add(RunFresh(CliRun(unit, kJobCounts[k]), work));
      single[k].Add(RunFresh(CliRun(one_slot, kJobCounts[k]), work));
    }
    ratios.push_back(whole[1].wall.back() / whole[0].wall.back());
  }
  std::printf("orlanvex-cli --converter builtin, 13 slots, medians of %d:\n", rounds);
  for (std::size_t k = 0; k < kJobCounts.size(); ++k) {
    PrintRow(("--jobs " + std::to_string(kJobCounts[k])).c_str(), whole[k]);
  }
  PrintRow("1 slot, --jobs 1", single[0]);  // what a run costs beside its slots' work
  PrintRatio("--jobs 2 / --jobs 1", ratios, Median(whole[1].wall) / Median(whole[0].wall),
             kJobsTarget);
  std::printf("  peak memory (MB)");
  for (const int jobs : kJobCounts) std::printf("  --jobs %d", jobs);
  std::printf("\n");
  for (const auto& [name, series] : {std::pair{"1 slot", &single}, std::pair{"13 slots", &whole}}) {
    std::printf("    %-14s", name);
    for (const ProcessSeries& s : *series) std::printf("%10.1f", Median(s.peak_mb));
    std::printf("\n");
  }
}

void ComparePillow(const std::string& work, const std::vector<std::string>& unit, int rounds) {
  if (!PillowReady()) {
    std::printf(
        "Pillow pair skipped: %s cannot import PIL (python3-pil; scripts/setup test "
        "installs it)\n",
        ORLANVEX_BENCH_PYTHON);
    return;
  }
  const std::vector<std::string> cli = CliRun(unit, 0), pillow = PillowRun(unit);
  RunFresh(pillow, work);  // warm-up: Python's and Pillow's own files in the page cache
  ProcessSeries ours, theirs;
  std::vector<double> ratios;
  for (int r = 0; r < rounds; ++r) {
    ours.Add(RunFresh(cli, work));
    theirs.Add(RunFresh(pillow, work));
    ratios.push_back(ours.wall.back() / theirs.wall.back());
  }
  std::printf("orlanvex-cli (default jobs: %d) against pillow_reference.py, medians of %d:\n",
              DefaultJobs(), rounds);
  PrintRow("orlanvex-cli", ours);
  PrintRow("Pillow", theirs);
  PrintRatio("orlanvex-cli / Pillow", ratios, Median(ours.wall) / Median(theirs.wall),
             kPillowTarget);
}

}  // namespace
}  // namespace orlanvex::test

int main(int argc, char** argv) {
  using namespace orlanvex;
  using namespace orlanvex::test;
  if (argc == 3 && std::string(argv[1]) == "--make") {
    WriteUnitFiles(argv[2]);
    return 0;
  }
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  TempDir dir;
  const std::string work = dir.path().string();
  const std::vector<std::string> unit = WriteUnitFiles(work);
  std::printf("unit: %d slots x %d frames of %d x %d, %.1f MB of FLIC files\n", kSlotCount,
              kUnitFrames, kUnitSize, kUnitSize,
              kSlotCount * static_cast<double>(fs::file_size(unit.front())) / 1e6);
  PrintLoad("at start");
  try {
    CompareJobs(work, unit, rounds);
    ComparePillow(work, unit, rounds);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "unit_jobs_bench: %s\n", error.what());
    return 1;
  }
  PrintLoad("at end");
  return 0;
}
