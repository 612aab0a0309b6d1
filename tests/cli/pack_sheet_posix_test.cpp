// orlanvex-cli --pack --sheet NAME: every unit that wrote its liste.txt gets
// a sheet of its own sprites in its export folder, the pack folder's own unit
// at the export root included; a unit that could not be converted gets none; a name with a
// folder, or one that could stand for a unit's liste.txt or sprite, is refused
// before any work; a sheet that cannot be written spoils no other.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "sheet/sprite_sheet.h"
#include "support/cli_runner.h"
#include "support/exported_sheet.h"
#include "support/flic_writer.h"
#include "support/run_program.h"
#include "support/sheet_png_check.h"
#include "support/slot_reports.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

class PackSheet : public testing::Test {
 protected:
  void SetUp() override {
    cli_.SetWorkFolder(work_.Folder());
    Flic("goblin/walk.flc", UnitFlic(40, 30, 16));
    Flic("orc/elite/run.flc", UnitFlic(64, 48, 24));
    Flic("die2.flc", UnitFlic(24, 24, 8));
    Flic("orc/walk.flc", UnitFlic(24, 24, 8));
    Flic("orc/orc-walk.flc", UnitFlic(24, 24, 8));  // two files for Walk: orc fails
    fs::create_directories(ToFsPath(work_.Folder() + "pack/broken"));
    WriteWholeFile(work_.Folder() + "pack/broken/walk.flc", "no FLIC at all");
  }

  void Flic(const std::string& relative, const FlicSpec& spec) {
    const fs::path path = ToFsPath(work_.Folder() + "pack/" + relative);
    fs::create_directories(path.parent_path());
    WriteFlicFile(FromFsPath(path), spec);
  }

  // The sheet a unit's export should show: its one slot and its sprites.
  SpriteSheet SheetOf(const std::string& export_dir, int slot, const std::string& flic,
                      std::size_t frames) {
    return LoadSpriteSheet(
        ExportedUnitReport(work_.Folder() + export_dir,
                           {ConvertedSlot(slot, work_.Folder() + "pack/" + flic, frames)}));
  }

  bool Exists(const std::string& relative) { return fs::exists(work_.path() / relative); }

  TempDir work_;
  CliRunner cli_;
};

TEST_F(PackSheet, EveryUnitGetsASheetOfItsOwnSprites) {
  const ProgramResult result = cli_.Run({"--pack", "pack", "--sheet", "sheet.png", "--quiet"});
  EXPECT_EQ(result.exit_code, 1) << result.out << result.err;  // broken and orc failed
  struct Unit {
    const char* export_dir;
    int slot;
    const char* flic;
    std::size_t frames, rows_frames;
  };
  const Unit units[] = {{"Export", 13, "die2.flc", 8, 1},
                        {"Export/goblin", 1, "goblin/walk.flc", 16, 2},
                        {"Export/orc/elite", 2, "orc/elite/run.flc", 24, 3}};
  for (const Unit& unit : units) {
    const SpriteSheet sheet = SheetOf(unit.export_dir, unit.slot, unit.flic, unit.frames);
    ASSERT_EQ(sheet.layout.rows.size(), 5u) << unit.export_dir;
    EXPECT_EQ(sheet.layout.rows[0].frames.size(), unit.rows_frames) << unit.export_dir;
    const std::string path = work_.Folder() + unit.export_dir + "/sheet.png";
    EXPECT_EQ(SheetPngFaults(path, sheet), std::vector<std::string>{}) << unit.export_dir;
    const std::string line = "Sprite sheet: " + path + " | Přehled spritů: " + path + "\n";
    EXPECT_NE(result.out.find(line), std::string::npos) << result.out;
  }
  EXPECT_FALSE(Exists("Export/orc/sheet.png"));  // its liste.txt was not written
  // A slot that failed leaves its unit's liste.txt written: a sheet as a
  // single run gives, the count line alone.
  EXPECT_TRUE(Exists("Export/broken/sheet.png"));
}

TEST_F(PackSheet, NamesThatCannotNameEveryUnitsSheetAreRefusedBeforeAnyWork) {
  const std::string folder = "with --pack, give a file name without a folder";
  const std::string png = "with --pack, the name must end in .png";
  const std::pair<std::string, std::string> cases[] = {
      {"sheets/sheet.png", folder},
      {work_.Folder() + "sheet.png", folder},
      {"..\\sheet.png", folder},  // a folder on Windows: refused on every system alike
      {"liste.txt", png},
      {"0_0.bmp", png},
      {"sheet", png},
      {"..", png},
  };
  for (const auto& [name, message] : cases) {
    const ProgramResult result = cli_.Run({"--pack", "pack", "--sheet", name});
    EXPECT_EQ(result.exit_code, 2) << name;
    EXPECT_NE(result.err.find("--sheet " + name + ": " + message), std::string::npos) << result.err;
    EXPECT_FALSE(Exists("Export")) << name;
  }
  const ProgramResult upper = cli_.Run({"--pack", "pack", "--sheet", "Sheet.PNG", "--quiet"});
  EXPECT_EQ(upper.exit_code, 1) << upper.err;
  EXPECT_TRUE(Exists("Export/goblin/Sheet.PNG"));
}

TEST_F(PackSheet, ASheetThatCannotBeWrittenSpoilsNoOther) {
  fs::create_directories(work_.path() / "Export/goblin/sheet.png");  // a folder in its way
  const ProgramResult result = cli_.Run({"--pack", "pack", "--sheet", "sheet.png", "--quiet"});
  EXPECT_EQ(result.exit_code, 3) << result.out << result.err;
  EXPECT_NE(result.err.find(work_.Folder() + "Export/goblin/sheet.png"), std::string::npos)
      << result.err;
  EXPECT_TRUE(Exists("Export/goblin/liste.txt"));
  EXPECT_TRUE(fs::is_regular_file(work_.path() / "Export/orc/elite/sheet.png"));
  EXPECT_TRUE(fs::is_regular_file(work_.path() / "Export/sheet.png"));
}

}  // namespace
}  // namespace orlanvex::test
