// --civ-colours on the command line: a civ's number takes its palette from
// Palettes/ntpNN.pcx beside the pack's unit folders; a palette that cannot be
// had fails the units that need it (a single run before any work), named.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/cli_runner.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

// A 1 x 1 palette file: every entry (i, 90, 40).
std::string PaletteFile() {
  // The 128-byte PCX header. Its corner fields stay zero and the corners are inclusive, which
  // makes the picture 1 x 1; the line length at byte 66 is 2, as PCX lines have an even number of
  // bytes.
  std::string bytes(128, '\0');
  bytes[0] = 0x0A, bytes[1] = 5, bytes[2] = 1, bytes[3] = 8, bytes[65] = 1, bytes[66] = 2;
  // One pixel, then a run of one for the padding byte, then the 0x0C that must stand right before
  // the 768 palette bytes: 128 + 4 + 768 = 900 in all.
  bytes += std::string("\x07\xC1\xFF\x0C", 4);
  for (int i = 0; i < 256; ++i) bytes += {static_cast<char>(i), 90, 40};
  return bytes;
}

// Each test gets a fresh work folder holding a one-unit pack and a palette for civ 3 only.
class CivColoursCli : public testing::Test {
 protected:
  void SetUp() override {
    cli_.SetWorkFolder(work_.Folder());
    fs::create_directories(ToFsPath(work_.Folder() + "Units/Archer"));
    fs::create_directories(ToFsPath(work_.Folder() + "Units/Palettes"));
    WriteFlicFile(work_.Folder() + "Units/Archer/ArcherRun.flc", UnitFlic(20, 14, 8));
    WriteWholeFile(work_.Folder() + "Units/Archer/Archer.ini", "[Animations]\nRUN=ArcherRun.flc\n");
    // Upper case on purpose to the test: a number is looked up as ntp03.pcx, so letter case must
    // not matter.
    WriteWholeFile(work_.Folder() + "Units/Palettes/NTP03.pcx", PaletteFile());
  }
  // Declared before cli_, so the folder outlives the runner working in it.
  TempDir work_;
  CliRunner cli_;
};

TEST_F(CivColoursCli, ANumberReadsTheCivsPaletteBesideTheUnits) {
  ASSERT_EQ(cli_.Run({"--pack", "Units", "--export", "Own", "--quiet"}).exit_code, 0);
  const ProgramResult civ =
      cli_.Run({"--pack", "Units", "--export", "Civ", "--civ-colours", "3", "--quiet"});
  ASSERT_EQ(civ.exit_code, 0) << civ.err;
  const ProgramResult file = cli_.Run({"--pack", "Units", "--export", "File", "--civ-colours",
                                       "Units/Palettes/NTP03.pcx", "--quiet"});
  ASSERT_EQ(file.exit_code, 0) << file.err;
  // The figure's body is drawn with entries below 64: the civ's colours.
  EXPECT_NE(ReadFile(work_.Folder() + "Civ/Archer/0_0.bmp"),
            ReadFile(work_.Folder() + "Own/Archer/0_0.bmp"));
  // Differing from Own shows only that some palette was applied; equality with File shows it was
  // NTP03.pcx.
  EXPECT_EQ(FolderContents(work_.Folder() + "Civ"), FolderContents(work_.Folder() + "File"));
}

TEST_F(CivColoursCli, APaletteThatCannotBeHadIsNamed) {
  // SetUp writes no palette 4. In a pack this is a unit's failure, reported on standard output
  // with status 1.
  const ProgramResult pack =
      cli_.Run({"--pack", "Units", "--export", "Out", "--civ-colours", "4", "--quiet"});
  EXPECT_EQ(pack.exit_code, 1);
  EXPECT_NE(pack.out.find("Units/Palettes/ntp04.pcx: Cannot open file | Nelze otevřít soubor"),
            std::string::npos)
      << pack.out;
  // 23 bytes, fewer than the header alone needs.
  WriteWholeFile(work_.Folder() + "bad.pcx", "BM not a palette at all");
  const ProgramResult alone =
      cli_.Run({"Units/Archer", "--export", "One", "--civ-colours", "bad.pcx"});
  EXPECT_EQ(alone.exit_code, 2);
  EXPECT_NE(alone.err.find("bad.pcx: too short for a PCX file"), std::string::npos) << alone.err;
  EXPECT_FALSE(fs::exists(ToFsPath(work_.Folder() + "One")));
  // The first number past the range, refused as a usage error.
  const ProgramResult usage = cli_.Run({"Units/Archer", "--civ-colours", "32"});
  EXPECT_EQ(usage.exit_code, 2);
  EXPECT_NE(usage.err.find("32 is no civ: the game's are 0 to 31"), std::string::npos) << usage.err;
}

}  // namespace
}  // namespace orlanvex::test
