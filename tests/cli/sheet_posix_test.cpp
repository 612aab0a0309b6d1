// orlanvex-cli --sheet: the PNG holds every sprite the run wrote, pixel for
// pixel, where the sheet's layout puts it; a slot of 7 frames gets a heading
// and no row; a sheet that cannot be written is an error naming the file.
#include <gtest/gtest.h>

#include "run/sprite_sheet.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"
#include "support/sample_conversion.h"
#include "support/sheet_png_check.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

SlotReport Converted(int slot, const std::string& file, std::size_t frames) {
  SlotReport report{slot, file, {}};
  report.result.status = ConvertStatus::kConverted;
  report.result.frame_count = frames;
  return report;
}

TEST(CliSheet, EverySpriteWrittenIsInThePngWhereTheLayoutPutsIt) {
  TempDir work;
  const std::string s = std::string(ORLANVEX_SAMPLES) + "/";
  const std::string short_flic = work.Folder() + "idle1.flc";
  WriteFlicFile(short_flic, UnitFlic(64, 48, 7));
  const ProgramResult result =
      RunProgram({ORLANVEX_CLI_PATH, "--walk", s + "walk.flc", "--run", s + "run.flc", "--idle1",
                  short_flic, "--die1", s + "die1.flc", "--quiet", "--sheet", "sheet.png"},
                 {std::vector<std::string>{"PATH=/usr/bin:/bin"}, work.Folder()});
  ASSERT_EQ(result.exit_code, 1) << result.out << result.err;  // the 7-frame slot gave no sprite
  EXPECT_NE(result.out.find("Sprite sheet: sheet.png"), std::string::npos) << result.out;

  RunReport report;
  report.export_dir = work.Folder() + "Export";
  report.converted = {Converted(1, s + "walk.flc", 16), Converted(2, s + "run.flc", 24),
                      Converted(3, short_flic, 7), Converted(9, s + "die1.flc", 24)};
  const SpriteSheet sheet = LoadSpriteSheet(report);
  EXPECT_EQ(sheet.layout.sprite_count, static_cast<std::size_t>(kSampleSprites));
  EXPECT_EQ(sheet.layout.blank_count, 5u);   // die1's last frame of each direction
  EXPECT_EQ(sheet.layout.rows.size(), 15u);  // walk, run and die1 five each; idle1 none
  EXPECT_EQ(SheetPngFaults(work.Folder() + "sheet.png", sheet), std::vector<std::string>{});
}

TEST(CliSheet, ASheetThatCannotBeWrittenIsNamed) {
  TempDir work;
  const std::string s = std::string(ORLANVEX_SAMPLES) + "/";
  const ProgramResult result =
      RunProgram({ORLANVEX_CLI_PATH, "--walk", s + "walk.flc", "--quiet", "--sheet",
                  work.Folder() + "no/such/folder/sheet.png"},
                 {std::vector<std::string>{"PATH=/usr/bin:/bin"}, work.Folder()});
  EXPECT_EQ(result.exit_code, 3) << result.out << result.err;
  EXPECT_NE(result.err.find("no/such/folder/sheet.png"), std::string::npos) << result.err;
  EXPECT_TRUE(std::filesystem::exists(work.path() / "Export" / "liste.txt"));
}

// A sheet name that is no .png could replace what the run writes or reads:
// refused before any work, whatever the letter case of a good one.
TEST(CliSheet, NamesNotEndingInPngAreRefusedBeforeAnyWork) {
  TempDir work;
  const std::string walk = std::string(ORLANVEX_SAMPLES) + "/walk.flc";
  const ProgramOptions in_work{std::vector<std::string>{"PATH=/usr/bin:/bin"}, work.Folder()};
  for (const std::string name : {"Export/liste.txt", "Export/0_0.bmp", "sheet", "walk.flc"}) {
    const ProgramResult result =
        RunProgram({ORLANVEX_CLI_PATH, "--walk", walk, "--quiet", "--sheet", name}, in_work);
    EXPECT_EQ(result.exit_code, 2) << name;
    EXPECT_NE(result.err.find("--sheet " + name + ": the name must end in .png"), std::string::npos)
        << result.err;
    EXPECT_FALSE(std::filesystem::exists(work.path() / "Export")) << name;
  }
  const ProgramResult upper =
      RunProgram({ORLANVEX_CLI_PATH, "--walk", walk, "--quiet", "--sheet", "Sheet.PNG"}, in_work);
  EXPECT_EQ(upper.exit_code, 0) << upper.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(work.path() / "Sheet.PNG"));
}

}  // namespace
}  // namespace orlanvex::test
