// A whole Civilization III mod as whole orlanvex-cli --pack processes, built-in
// converter, pinned to two processors: 200 units of eight 8 x 15-frame FLC
// files (120,000 sprites of about 60 x 80) with --sheet and --jobs 2,
// against plain_writer writing the same files the plainest way on two
// threads (target: at most 2.5 x its wall time), and against the same pack
// without --sheet (target: --sheet adds at most 15 %). Then the peak memory
// of the same run on mods of 50, 200 and 400 units (target: at most 5 MB more
// at 400 than at 50). The commands run in turn, round after round, which goes
// first changing each round, so that a drift of the machine's speed touches
// all alike; ratios are medians pair by pair. Every run writes a fresh export
// folder, removed outside the timing.
//
// Usage: mod_bench [ROUNDS]             (default 3)
//        mod_bench --make DIR UNITS     (only writes the mod into DIR, for timing by hand)
//        mod_bench --list EXPORT LIST   (only lists EXPORT's files for plain_writer)

#include <sched.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mod_files.h"
#include "support/temp_dir.h"
#include "whole_process.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

constexpr int kUnits = 200;
constexpr std::array<int, 3> kMemoryUnits = {50, 200, 400};
constexpr double kWriterTarget = 2.5;  // the pack with its sheets / plain_writer, wall
constexpr double kSheetTarget = 1.15;  // with --sheet / without, wall
constexpr double kMemoryTarget = 5;    // MB more at 400 units than at 50
constexpr const char* kOut = "Out";
constexpr const char* kJobs = "2";

// The first two processors this process may use: every command started
// after inherits them.
bool PinToTwo() {
  cpu_set_t allowed, two;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return false;
  CPU_ZERO(&two);
  for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) {
      CPU_SET(cpu, &two);
      ++kept;
    }
  }
  return CPU_COUNT(&two) == 2 && sched_setaffinity(0, sizeof two, &two) == 0;
}

// Every file under folder, one "SIZE PATH" line each, PATH relative and in
// name order, so that a folder's files stand together.
void WriteFileList(const std::string& folder, const std::string& list) {
  std::vector<std::pair<std::string, std::uintmax_t>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files.emplace_back(fs::relative(entry.path(), folder).generic_string(), entry.file_size());
    }
  }
  std::sort(files.begin(), files.end());
  std::ofstream out(list);
  for (const auto& [path, size] : files) out << size << ' ' << path << '\n';
}

std::vector<std::string> PackRun(const std::string& mod, bool sheet) {
  std::vector<std::string> argv = {ORLANVEX_CLI_PATH, "--pack",  mod,      "--export", kOut,
                                   "--converter",     "builtin", "--jobs", kJobs,      "--quiet"};
  if (sheet) argv.insert(argv.end(), {"--sheet", "sheet.png"});
  return argv;
}

ProcessFigures RunFresh(const std::vector<std::string>& argv, const std::string& work) {
  fs::remove_all(fs::path(work) / kOut);
  return RunProcess(argv, work);
}

void PrintRow(const char* name, const ProcessSeries& s) {
  std::printf("  %-26s wall %.3f s, cpu %.3f s, peak %.1f MB\n", name, Median(s.wall),
              Median(s.cpu), Median(s.peak_mb));
}

void PrintRatio(const char* name, const std::vector<double>& ratios, double target) {
  const double ratio = Median(ratios);
  std::printf("  %s: wall %.3f x pair by pair (%.3f to %.3f); target <= %.2f x: %s\n", name, ratio,
              *std::min_element(ratios.begin(), ratios.end()),
              *std::max_element(ratios.begin(), ratios.end()), target,
              ratio <= target ? "met" : "NOT met");
}

void CompareWriter(const std::string& work, int rounds) {
  const std::string list = work + "/files.txt";
  RunFresh(PackRun("mod", true), work);  // warm-up, and the files to list
  WriteFileList(work + "/" + kOut, list);
  const std::vector<std::string> writer = {PLAIN_WRITER_PATH, list, kOut, kJobs};
  const std::vector<std::string> commands[] = {PackRun("mod", true), writer, PackRun("mod", false)};
  std::array<ProcessSeries, 3> series;
  std::vector<double> to_writer, to_no_sheet;
  for (int r = 0; r < rounds; ++r) {
    for (std::size_t k = 0; k < series.size(); ++k) {
      const std::size_t c = (k + static_cast<std::size_t>(r)) % series.size();
      series[c].Add(RunFresh(commands[c], work));
    }
    to_writer.push_back(series[0].wall.back() / series[1].wall.back());
    to_no_sheet.push_back(series[0].wall.back() / series[2].wall.back());
  }
  std::printf("%d units x %d slots, --jobs %s, medians of %d:\n", kUnits, kModSlots, kJobs, rounds);
  PrintRow("--pack --sheet", series[0]);
  PrintRow("plain_writer, same files", series[1]);
  PrintRow("--pack", series[2]);
  PrintRatio("--pack --sheet / plain_writer", to_writer, kWriterTarget);
  PrintRatio("--pack --sheet / --pack", to_no_sheet, kSheetTarget);
}

void CompareMemory(const std::string& work, int rounds) {
  std::array<double, kMemoryUnits.size()> peaks{};
  std::printf("peak memory of --pack --sheet --jobs %s, medians of %d:\n", kJobs, rounds);
  for (std::size_t m = 0; m < kMemoryUnits.size(); ++m) {
    const std::string mod = "mod" + std::to_string(kMemoryUnits[m]);
    if (kMemoryUnits[m] != kUnits) WriteCiv3Mod(work + "/" + mod, kMemoryUnits[m]);
    ProcessSeries series;
    for (int r = 0; r < rounds; ++r) {
      series.Add(RunFresh(PackRun(kMemoryUnits[m] == kUnits ? "mod" : mod, true), work));
    }
    peaks[m] = Median(series.peak_mb);
    std::printf("  %3d units: %.1f MB (wall %.2f s)\n", kMemoryUnits[m], peaks[m],
                Median(series.wall));
    if (kMemoryUnits[m] != kUnits) fs::remove_all(work + "/" + mod);
  }
  const double growth = peaks.back() - peaks.front();
  std::printf("  %d to %d units: %+.1f MB; target <= %+.0f MB: %s\n", kMemoryUnits.front(),
              kMemoryUnits.back(), growth, kMemoryTarget,
              growth <= kMemoryTarget ? "met" : "NOT met");
}

}  // namespace
}  // namespace orlanvex::test

int main(int argc, char** argv) {
  using namespace orlanvex::test;
  if (argc == 4 && std::string(argv[1]) == "--make") {
    WriteCiv3Mod(argv[2], std::max(1, std::atoi(argv[3])));
    return 0;
  }
  if (argc == 4 && std::string(argv[1]) == "--list") {
    WriteFileList(argv[2], argv[3]);
    return 0;
  }
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  if (!PinToTwo()) std::printf("not pinned: fewer than two processors to pin to\n");
  TempDir dir;
  const std::string work = dir.path().string();
  try {
    WriteCiv3Mod(work + "/mod", kUnits);
    CompareWriter(work, rounds);
    CompareMemory(work, rounds);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "mod_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
