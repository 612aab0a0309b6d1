// A unit pack as whole orlanvex-cli processes: 40 units of thirteen 120-frame
// 240 x 240 FLIC files, built-in converter. --pack with --jobs 2 against
// --jobs 1 (target: at least 1.7 x faster on two cores), against 40
// single-unit runs one after another (target: not slower), and the peak
// memory of each (target: --jobs 2 within 2.5 x of --jobs 1). Then, in this
// process on one thread, how the work splits: decoding, sprite work
// (cropping, recolouring, encoding) and writing the 39,040 files, the last
// being also the time to just write the same files.
//
// Usage: pack_bench [ROUNDS]   (default 3; the median of each is printed)
//        pack_bench --make DIR  (only writes the pack into DIR, for timing by hand)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "convert/block_schedule.h"
#include "convert/index_file.h"
#include "convert/index_lines.h"
#include "convert/sprite_passes.h"
#include "image/bmp_writer.h"
#include "image/flic_reader.h"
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
using Clock = std::chrono::steady_clock;

constexpr int kUnits = 40;

std::string UnitName(int u) {
  return "unit" + std::to_string(100 + u).substr(1);
}

// The pack: every unit gets its own copy of the thirteen files.
void WritePack(const std::string& pack) {
  const std::string first = pack + "/" + UnitName(0);
  fs::create_directories(first);
  WriteUnitFiles(first);
  for (int u = 1; u < kUnits; ++u) fs::copy(first, pack + "/" + UnitName(u));
}

struct Modes {
  std::vector<double> jobs1, jobs2, singles;
  std::vector<double> peak1, peak2;
};

void RunRound(const std::string& work, Modes& modes) {
  const std::string cli = ORLANVEX_CLI_PATH;
  fs::remove_all(work + "/Export");
  ProcessFigures one = RunProcess({cli, "--pack", "pack", "--jobs", "1", "--quiet"}, work);
  fs::remove_all(work + "/Export");
  ProcessFigures two = RunProcess({cli, "--pack", "pack", "--jobs", "2", "--quiet"}, work);
  fs::remove_all(work + "/Export");
  double singles = 0;
  for (int u = 0; u < kUnits; ++u) {
    std::vector<std::string> argv = {cli, "--quiet", "--export", "Export/" + UnitName(u)};
    for (const auto& row : kSlots) {
      argv.push_back("pack/" + UnitName(u) + "/" + std::string(row.gif_name) + ".flc");
    }
    singles += RunProcess(argv, work).wall;
  }
  modes.jobs1.push_back(one.wall);
  modes.jobs2.push_back(two.wall);
  modes.singles.push_back(singles);
  modes.peak1.push_back(one.peak_mb);
  modes.peak2.push_back(two.peak_mb);
}

struct Split {
  double decode = 0, sprites = 0, writing = 0;
  std::size_t files = 0;
};

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// One slot, phase by phase: the frames decoded, the sprites made and encoded
// in memory, then every file written.
void SplitSlot(const std::string& flic, const std::string& out, int anim_number, IndexLines& index,
               Split& split) {
  auto start = Clock::now();
  const FlicAnimation animation = FlicAnimation::LoadFromFile(flic);
  split.decode += Since(start);
  start = Clock::now();
  std::vector<std::pair<std::string, std::string>> files;
  for (const BlockRow& row : MakeBlockSchedule(animation.FrameCount())) {
    const int sprite_number = anim_number + row.sprite_offset;
    for (std::size_t i = row.first_frame, n = 0; i < row.end_frame; ++i, ++n) {
      const GreenBox box = FindGreenBox(animation.Frame(i));
      Surface32 sprite = box.found ? CropToBox(animation.Frame(i), box) : EmptyFrameSprite();
      BackgroundToBlack(sprite);
      LiftNearBlackLowerNearWhite(sprite);
      const std::vector<std::uint8_t> bytes = EncodeSpriteFile(sprite);
      files.emplace_back(SpriteFilePath(out, sprite_number, n),
                         std::string(bytes.begin(), bytes.end()));
      AppendSpriteIndexLines(index, sprite_number, n, sprite.Width());
    }
  }
  split.sprites += Since(start);
  start = Clock::now();
  for (const auto& [path, bytes] : files) WriteWholeFile(path, bytes);
  split.writing += Since(start);
  split.files += files.size();
}

Split MeasureSplit(const std::string& work) {
  Split split;
  const std::string root = work + "/Split";
  fs::remove_all(root);
  for (int u = 0; u < kUnits; ++u) {
    const std::string out = root + "/" + UnitName(u);
    fs::create_directories(out);
    IndexLines index;
    for (const auto& row : kSlots) {
      SplitSlot(work + "/pack/" + UnitName(u) + "/" + std::string(row.gif_name) + ".flc", out,
                row.anim_number, index, split);
    }
    const auto start = Clock::now();
    SaveIndexFile(out + "/" + kIndexFileName, index);
    split.writing += Since(start);
    ++split.files;
  }
  return split;
}

}  // namespace
}  // namespace orlanvex::test

int main(int argc, char** argv) {
  using namespace orlanvex::test;
  if (argc == 3 && std::string(argv[1]) == "--make") {
    WritePack(argv[2]);
    return 0;
  }
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  TempDir dir;
  const std::string work = dir.path().string();
  WritePack(work + "/pack");
  std::printf("pack: %d units x 13 slots x %d frames of %d x %d, %.1f MB of FLIC files\n", kUnits,
              kUnitFrames, kUnitSize, kUnitSize,
              kUnits * 13.0 * fs::file_size(work + "/pack/unit00/walk.flc") / 1e6);
  Modes modes;
  for (int r = 0; r < rounds; ++r) RunRound(work, modes);
  const double one = Median(modes.jobs1), two = Median(modes.jobs2);
  const double singles = Median(modes.singles);
  std::printf("--pack --jobs 1: %.2f s (median of %d), peak %.1f MB\n", one, rounds,
              Median(modes.peak1));
  std::printf("--pack --jobs 2: %.2f s, peak %.1f MB; %.2f x faster than --jobs 1\n", two,
              Median(modes.peak2), one / two);
  std::printf("40 single-unit runs one after another: %.2f s; --pack --jobs 2 is %.2f x faster\n",
              singles, singles / two);
  std::printf("peak memory --jobs 2 / --jobs 1: %.2f\n", Median(modes.peak2) / Median(modes.peak1));
  const Split split = MeasureSplit(work);
  const double whole = split.decode + split.sprites + split.writing;
  std::printf(
      "one thread, in process: decode %.2f s (%.0f %%), sprite work %.2f s (%.0f %%), "
      "writing %zu files %.2f s (%.0f %%), together %.2f s\n",
      split.decode, 100 * split.decode / whole, split.sprites, 100 * split.sprites / whole,
      split.files, split.writing, 100 * split.writing / whole, whole);
  std::printf(
      "just writing the same files: %.2f s; --pack --jobs 1 takes %.2f x that, "
      "--jobs 2 %.2f x\n",
      split.writing, one / split.writing, two / split.writing);
  return 0;
}
