// A pack of Civilization III unit folders against the same pack named by the
// file-name rule, as whole orlanvex-cli --pack processes, built-in
// converter: 40 units of eight 120-frame 240 x 240 FLIC files each, one pack
// whose slots come from each unit's INI (Civ3 file names, the other sections
// repeating the keys, a file shared through ..\Shared), the other whose files
// are named for their slots. The two run in turn, round after round, which
// goes first changing each round, so that a drift of the shared machine's
// speed touches both alike: the median of the INI / name-rule wall ratios
// pair by pair, against the target of at most 1.05 x. Every run writes a
// fresh export folder.
//
// Usage: unit_ini_bench [ROUNDS]   (default 5)
//        unit_ini_bench --make DIR  (only writes both packs into DIR, for timing by hand)

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"
#include "support/temp_dir.h"
#include "unit_files.h"
#include "whole_process.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

constexpr int kUnits = 40;
constexpr double kTarget = 1.05;  // INI pack / name-rule pack, wall
constexpr const char* kOut = "Out";

// The eight slots the default mapping fills, each by a file of its own: the
// INI's key and file name, and the name the file-name rule takes.
struct BenchSlot {
  std::string_view key, ini_file, rule_file;
};
constexpr std::array<BenchSlot, 8> kBenchSlots = {{
    {"WALK", "UnitWalk.flc", "walk.flc"},
    {"RUN", "UnitRun.flc", "run.flc"},
    {"DEFAULT", "UnitDefault.flc", "idle1.flc"},
    {"FORTIFY", "UnitFortify.flc", "alert.flc"},
    {"ATTACK1", "UnitAttackA.flc", "attack1.flc"},
    {"ATTACK2", "UnitAttackB.flc", "attack2.flc"},
    {"DEATH", "..\\Shared\\Death{}.flc", "die1.flc"},
    {"FIDGET", "UnitFidget.flc", "fidget.flc"},
}};

std::string UnitName(int u) {
  return "Unit" + std::to_string(100 + u).substr(1);
}

// Death's file lies in the shared folder, one per unit, as packs share them.
std::string IniFile(const BenchSlot& slot, int u) {
  std::string file(slot.ini_file);
  if (const std::size_t at = file.find("{}"); at != std::string::npos) {
    file.replace(at, 2, std::to_string(u));
  }
  return file;
}

std::string IniText(int u) {
  std::string animations, timing, sounds;
  for (const BenchSlot& slot : kBenchSlots) {
    animations += std::string(slot.key) + "=" + IniFile(slot, u) + "\r\n";
    timing += std::string(slot.key) + "=0.500000\r\n";
    sounds += std::string(slot.key) + "=UnitSound.wav\r\n";
  }
  return "[Speed]\r\nNormal Speed=225\r\n[Animations]\r\nBLANK=\r\nVICTORY=\r\n" + animations +
         "[Timing]\r\n" + timing + "[Sound Effects]\r\n" + sounds +
         "[Version]\r\nVERSION=1\r\n[Palette]\r\nPALETTE=\r\n";
}

void WritePacks(const std::string& work) {
  const std::string model = work + "/model.flc";
  WriteFlicFile(model, UnitFlic(kUnitSize, kUnitSize, kUnitFrames, true));
  fs::create_directories(work + "/ini/Shared");
  for (int u = 0; u < kUnits; ++u) {
    const std::string ini_unit = work + "/ini/" + UnitName(u);
    const std::string rule_unit = work + "/rule/" + UnitName(u);
    fs::create_directories(ini_unit);
    fs::create_directories(rule_unit);
    for (const BenchSlot& slot : kBenchSlots) {
      std::string ini_file = IniFile(slot, u);
      std::replace(ini_file.begin(), ini_file.end(), '\\', '/');
      fs::copy_file(model, ini_unit + "/" + ini_file);
      fs::copy_file(model, rule_unit + "/" + std::string(slot.rule_file));
    }
    WriteWholeFile(ini_unit + "/" + UnitName(u) + ".ini", IniText(u));
  }
  fs::remove(model);
}

ProcessFigures RunPack(const std::string& work, const char* pack) {
  fs::remove_all(fs::path(work) / kOut);
  return RunProcess(
      {ORLANVEX_CLI_PATH, "--pack", pack, "--export", kOut, "--converter", "builtin", "--quiet"},
      work);
}

void PrintRow(const char* name, const ProcessSeries& s) {
  std::printf("  %-22s wall %.3f s, cpu %.3f s, peak %.1f MB\n", name, Median(s.wall),
              Median(s.cpu), Median(s.peak_mb));
}

void PrintLoad(const char* when) {
  double load[3] = {};
  if (getloadavg(load, 3) == 3) {
    std::printf("load average %s: %.1f %.1f %.1f\n", when, load[0], load[1], load[2]);
  }
}

void Compare(const std::string& work, int rounds) {
  RunPack(work, "ini");  // warm-up: both packs in the page cache
  RunPack(work, "rule");
  ProcessSeries ini, rule;
  std::vector<double> ratios;
  for (int r = 0; r < rounds; ++r) {
    if (r % 2 == 0) {
      ini.Add(RunPack(work, "ini"));
      rule.Add(RunPack(work, "rule"));
    } else {
      rule.Add(RunPack(work, "rule"));
      ini.Add(RunPack(work, "ini"));
    }
    ratios.push_back(ini.wall.back() / rule.wall.back());
  }
  std::printf("orlanvex-cli --pack, %d units x %zu slots, medians of %d:\n", kUnits,
              kBenchSlots.size(), rounds);
  PrintRow("INI units", ini);
  PrintRow("name-rule units", rule);
  const double ratio = Median(ratios);
  std::printf(
      "  INI / name rule: wall %.3f x pair by pair (%.3f to %.3f), %.3f x of the medians; "
      "target <= %.2f x: %s\n",
      ratio, *std::min_element(ratios.begin(), ratios.end()),
      *std::max_element(ratios.begin(), ratios.end()), Median(ini.wall) / Median(rule.wall),
      kTarget, ratio <= kTarget ? "met" : "NOT met");
}

}  // namespace
}  // namespace orlanvex::test

int main(int argc, char** argv) {
  using namespace orlanvex::test;
  if (argc == 3 && std::string(argv[1]) == "--make") {
    WritePacks(argv[2]);
    return 0;
  }
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  TempDir dir;
  const std::string work = dir.path().string();
  try {
    WritePacks(work);
    PrintLoad("at start");
    Compare(work, rounds);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "unit_ini_bench: %s\n", error.what());
    return 1;
  }
  PrintLoad("at end");
  return 0;
}
