// What staging costs and saves, as whole orlanvex-cli processes, two builds
// side by side (before and after a change), in turns A B A B so that a
// drifting machine shows in both: a single run of thirteen 120-frame 240 x
// 240 slots, and a pack of 50 units of eight 120-frame slots of 60 x 80
// figures with --jobs 2, each into a new export folder and over the export
// an earlier run left (where a unit's folder is set aside whole while its
// staging folder is renamed in). Pinned to two cores by its caller:
//
//   taskset -c 0,1 staging_bench --before OLD-CLI [--after CLI] [--rounds N]
//
// Prints each case's median wall time before and after, and the median of
// the rounds' ratios after / before.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "run/slot_table.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"
#include "support/temp_dir.h"
#include "unit_files.h"
#include "whole_process.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

constexpr int kPackUnits = 50;
constexpr int kPackSlots = 8;

void WritePack(const std::string& pack) {
  const std::string first = pack + "/unit00";
  fs::create_directories(first);
  for (int slot = 0; slot < kPackSlots; ++slot) {
    WriteFlicFile(first + "/" + std::string(kSlots[slot].gif_name) + ".flc",
                  UnitFlic(60, 80, kUnitFrames));
  }
  for (int u = 1; u < kPackUnits; ++u) {
    fs::copy(first, pack + "/unit" + std::to_string(100 + u).substr(1));
  }
}

struct Case {
  const char* name;
  std::vector<std::string> arguments;  // after the program
  bool fresh;                          // into a new export folder each time
};

double Ratio(const std::vector<double>& after, const std::vector<double>& before) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < after.size(); ++i) ratios.push_back(after[i] / before[i]);
  return Median(ratios);
}

int Main(const std::string& before, const std::string& after, int rounds) {
  TempDir dir;
  const std::string work = FromFsPath(dir.path());
  fs::create_directories(work + "/unit");
  std::vector<std::string> unit = {"--quiet", "--export", "Export"};
  for (const std::string& file : WriteUnitFiles(work + "/unit")) unit.push_back(file);
  WritePack(work + "/pack");
  const Case cases[] = {
      {"single run, new export", unit, true},
      {"single run, over an earlier export", unit, false},
      {"pack, new export", {"--pack", "pack", "--jobs", "2", "--quiet"}, true},
      {"pack, over an earlier export", {"--pack", "pack", "--jobs", "2", "--quiet"}, false},
  };
  for (const Case& c : cases) {
    ProcessSeries series[2];
    const std::string programs[2] = {before, after};
    for (int round = -1; round < rounds; ++round) {  // round -1 warms up
      for (int which = 0; which < 2; ++which) {
        if (c.fresh || round == -1) fs::remove_all(work + "/Export");
        std::vector<std::string> argv = {programs[which]};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const ProcessFigures figures = RunProcess(argv, work);
        if (round >= 0) series[which].Add(figures);
      }
    }
    std::printf("%-36s before %.3f s  after %.3f s  after/before %.3f (cpu %.3f)\n", c.name,
                Median(series[0].wall), Median(series[1].wall),
                Ratio(series[1].wall, series[0].wall), Ratio(series[1].cpu, series[0].cpu));
  }
  return 0;
}

}  // namespace
}  // namespace orlanvex::test

int main(int argc, char** argv) {
  std::string before, after = ORLANVEX_CLI_PATH;
  int rounds = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--before") before = argv[i + 1];
    if (option == "--after") after = argv[i + 1];
    if (option == "--rounds") rounds = std::atoi(argv[i + 1]);
  }
  if (before.empty()) {
    std::fprintf(stderr, "usage: staging_bench --before CLI [--after CLI] [--rounds N]\n");
    return 2;
  }
  return orlanvex::test::Main(before, after, rounds);
}
