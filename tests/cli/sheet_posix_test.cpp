// orlanvex-cli --sheet: the PNG holds every sprite the run wrote, pixel for
// pixel, where the sheet's layout puts it; a slot of 7 frames gets a heading
// and no row; a sheet that cannot be written is an error naming the file.
#include <gtest/gtest.h>

#include "samples/unit_animation.h"
#include "sheet/sprite_sheet.h"
#include "support/cli_runner.h"
#include "support/exported_sheet.h"
#include "support/flic_writer.h"
#include "support/sample_conversion.h"
#include "support/sheet_png_check.h"
#include "support/slot_reports.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

// orlanvex-cli in a folder of the test's own, the samples at hand.
class CliSheet : public testing::Test {
 protected:
  CliSheet() {
    cli_.SetWorkFolder(work_.Folder());
    cli_.SetEnvironment({"PATH=/usr/bin:/bin"});
  }

  TempDir work_;
  CliRunner cli_;
  const std::string samples_ = std::string(ORLANVEX_SAMPLES) + "/";
};

TEST_F(CliSheet, EverySpriteWrittenIsInThePngWhereTheLayoutPutsIt) {
  const std::string& s = samples_;
  const std::string short_flic = work_.Folder() + "idle1.flc";
  WriteFlicFile(short_flic, UnitFlic(64, 48, 7));
  const ProgramResult result =
      cli_.Run({"--walk", s + "walk.flc", "--run", s + "run.flc", "--idle1", short_flic, "--die1",
                s + "die1.flc", "--quiet", "--sheet", "sheet.png"});
  ASSERT_EQ(result.exit_code, 1) << result.out << result.err;  // the 7-frame slot gave no sprite
  EXPECT_NE(result.out.find("Sprite sheet: sheet.png"), std::string::npos) << result.out;

  const SpriteSheet sheet = LoadSpriteSheet(
      ExportedUnitReport(work_.Folder() + "Export",
                         {ConvertedSlot(1, s + "walk.flc", 16), ConvertedSlot(2, s + "run.flc", 24),
                          ConvertedSlot(3, short_flic, 7), ConvertedSlot(9, s + "die1.flc", 24)}));
  EXPECT_EQ(sheet.layout.sprite_count, static_cast<std::size_t>(kSampleSprites));
  EXPECT_EQ(sheet.layout.blank_count, 5u);   // die1's last frame of each direction
  EXPECT_EQ(sheet.layout.rows.size(), 15u);  // walk, run and die1 five each; idle1 none
  EXPECT_EQ(SheetPngFaults(work_.Folder() + "sheet.png", sheet), std::vector<std::string>{});
}

TEST_F(CliSheet, ASheetThatCannotBeWrittenIsNamed) {
  const ProgramResult result = cli_.Run({"--walk", samples_ + "walk.flc", "--quiet", "--sheet",
                                         work_.Folder() + "no/such/folder/sheet.png"});
  EXPECT_EQ(result.exit_code, 3) << result.out << result.err;
  EXPECT_NE(result.err.find("no/such/folder/sheet.png"), std::string::npos) << result.err;
  EXPECT_TRUE(std::filesystem::exists(work_.path() / "Export" / "liste.txt"));
}

// A sheet name that is no .png could replace what the run writes or reads:
// refused before any work, whatever the letter case of a good one.
TEST_F(CliSheet, NamesNotEndingInPngAreRefusedBeforeAnyWork) {
  const std::string walk = samples_ + "walk.flc";
  for (const std::string name : {"Export/liste.txt", "Export/0_0.bmp", "sheet", "walk.flc"}) {
    const ProgramResult result = cli_.Run({"--walk", walk, "--quiet", "--sheet", name});
    EXPECT_EQ(result.exit_code, 2) << name;
    EXPECT_NE(result.err.find("--sheet " + name + ": the name must end in .png"), std::string::npos)
        << result.err;
    EXPECT_FALSE(std::filesystem::exists(work_.path() / "Export")) << name;
  }
  const ProgramResult upper = cli_.Run({"--walk", walk, "--quiet", "--sheet", "Sheet.PNG"});
  EXPECT_EQ(upper.exit_code, 0) << upper.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(work_.path() / "Sheet.PNG"));
}

}  // namespace
}  // namespace orlanvex::test
