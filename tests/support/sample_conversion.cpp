/*
 * Runs the command line tool on three generated animations and checks the folder it exports. The
 * sprite files to expect are walked from a small table of slots, then the folder itself is counted
 * so that surplus files show up too. The index is checked by its number of line ends, its
 * beginning and one late entry.
 */
#include "support/sample_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/file_system.h"
#include "support/file_bytes.h"

namespace orlanvex::test {

namespace {

// The sprites each sample gives: its first sprite number and frames per
// direction block.
struct SampleSlot {
  int anim_number;
  int frames_per_block;
};
// With five directions each this makes (2 + 3 + 3) * 5 = 40 sprites, numbered 0 to 4, 5 to 9 and
// 40 to 44.
constexpr SampleSlot kWalk{0, 2}, kRun{5, 3}, kDie1{40, 3};

}  // namespace

ProgramResult ConvertSamples(const std::string& cli, const std::string& samples_folder,
                             const std::string& work_folder) {
  const std::string s = samples_folder + "/";
  // The environment is replaced, not extended: the child gets these two variables and none of the
  // tester's own.
  return RunProgram(
      {cli, "--walk", s + "walk.flc", "--run", s + "run.flc", "--die1", s + "die1.flc", "--quiet"},
      {std::vector<std::string>{"PATH=/usr/bin:/bin", "HOME=" + work_folder}, work_folder});
}

void ExpectSampleSprites(const std::string& export_folder) {
  const std::string folder = export_folder + "/";
  std::string expected_index_heads;
  int bmp_count = 0;
  for (const SampleSlot& slot : {kWalk, kRun, kDie1}) {
    for (int sprite = slot.anim_number; sprite < slot.anim_number + 5; ++sprite) {
      for (int k = 0; k < slot.frames_per_block; ++k) {
        const std::string name = std::to_string(sprite) + "_" + std::to_string(k);
        const std::string bmp = ReadFile(folder + name + ".bmp");
        // 58 bytes are 54 of headers and one pixel of 4. ASSERT leaves the function here, which
        // also keeps substr(54) below within the string.
        ASSERT_GE(bmp.size(), 58u) << name;
        ++bmp_count;
        // A death animation's last frame holds no figure: 1 x 1 black.
        const bool emptied = slot.anim_number == kDie1.anim_number && k == 2;
        EXPECT_EQ(bmp.size() == 58u, emptied) << name << ": " << bmp.size() << " bytes";
        if (emptied) {
          // The length 4 has to be given: the text begins with a zero byte and would otherwise end
          // up empty.
          EXPECT_EQ(bmp.substr(54), std::string("\0\0\0\xFF", 4)) << name;
        }
      }
    }
  }
  EXPECT_EQ(bmp_count, kSampleSprites);
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ToFsPath(folder))) {
    files += entry.path().extension() == ".bmp";
  }
  EXPECT_EQ(files, static_cast<std::size_t>(kSampleSprites));

  const std::string index = ReadFile(folder + "liste.txt");
  // Three lines for each of 40 sprites make 120 line feeds, and as many carriage returns.
  EXPECT_EQ(std::count(index.begin(), index.end(), '\n'), 3 * kSampleSprites);
  EXPECT_EQ(std::count(index.begin(), index.end(), '\r'), 3 * kSampleSprites);
  EXPECT_TRUE(index.starts_with("0:0\r\nCenterX:")) << index.substr(0, 40);
  // 44:2 is the last direction's emptied death frame. The leading line end makes the match start
  // at the beginning of a line.
  EXPECT_NE(index.find("\r\n44:2\r\nCenterX:0\r\nCenterY:0\r\n"), std::string::npos);
}

}  // namespace orlanvex::test
