// The samples a new user converts first (README's first example), through
// orlanvex-cli and the real converter, and the sample unit folder's files.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_program.h"
#include "support/sample_conversion.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

TEST(Samples, ConvertToTheirSprites) {
  TempDir work;
  const ProgramResult result = ConvertSamples(ORLANVEX_CLI_PATH, ORLANVEX_SAMPLES, work.Folder());
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("Done. | Hotovo."), std::string::npos) << result.out;
  ExpectSampleSprites(work.Folder() + "Export");
}

// The Warrior's files hold a ring frame after each direction: none of them
// becomes a sprite, on either converter, and nothing warns.
TEST(Samples, WarriorsRingFramesGiveNoSprites) {
  const struct {
    const char* slot;
    const char* file;
    int frames;  // 8 directions of this many, each with its ring frame besides
  } clips[] = {{"--idle1", "WarriorDefault.flc", 4},   {"--run", "WarriorRun.flc", 3},
               {"--attack1", "WarriorAttackA.flc", 4}, {"--attack2", "WarriorAttackB.flc", 3},
               {"--die1", "WarriorDeath.flc", 4},      {"--alert", "WarriorFortify.flc", 2},
               {"--fidget", "WarriorFidget.flc", 3},   {"--idle2", "WarriorVictory.flc", 2}};
  for (const char* converter : {"builtin", "ffmpeg"}) {
    SCOPED_TRACE(converter);
    TempDir work;
    std::vector<std::string> arguments = {ORLANVEX_CLI_PATH, "--converter", converter};
    int sprites = 0;
    for (const auto& clip : clips) {
      arguments.insert(arguments.end(),
                       {clip.slot, std::string(ORLANVEX_SAMPLES) + "/Warrior/" + clip.file});
      sprites += 5 * clip.frames;
    }
    const ProgramResult result = RunProgram(
        arguments,
        {std::vector<std::string>{"PATH=/usr/bin:/bin", "HOME=" + work.Folder()}, work.Folder()});
    ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
    EXPECT_EQ(result.err, "");
    for (const auto& clip : clips) {
      const std::string frames = std::to_string(8 * clip.frames);
      EXPECT_NE(result.out.find(std::string(clip.file) + ": " + frames + " frames"),
                std::string::npos)
          << result.out;
    }
    std::size_t bmp_files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(work.Folder() + "Export")) {
      bmp_files += entry.path().extension() == ".bmp";
    }
    EXPECT_EQ(bmp_files, static_cast<std::size_t>(sprites));
  }
}

}  // namespace
}  // namespace orlanvex::test
