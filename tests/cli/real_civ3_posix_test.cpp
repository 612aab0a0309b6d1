// The real Civilization III units of ../shared/real-civ3 (never part of the
// repository; skipped where that folder is absent) as a modder converts them:
// a pack, through both converters. Each slot's sprites, the crops (the ships'
// key and shadows carry green 9, yet no sprite is the whole canvas) and no
// colour of the game's own entries 224-255 in any sprite.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "image/bmp_reader.h"
#include "image/flic_reader.h"
#include "platform/file_system.h"
#include "run/slot_table.h"
#include "support/cli_runner.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr int kCanvas = 240;

// The colours entries 224-255 hold in any frame of the file that the sprite
// rules would keep as a figure colour, and that no entry below 224 holds.
std::set<Argb> GameEntryColours(const std::string& flic_path) {
  const FlicAnimation flic = FlicAnimation::LoadFromFile(flic_path);
  std::set<Argb> game, figure;
  for (std::size_t f = 0; f < flic.FrameCount(); ++f) {
    const Palette& colours = flic.Frame(f).Colours();
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const Rgb& c = colours[i];
      const bool purple = c.g == 0 || (c.r == 255 && c.b == 255 && c.g != 255);
      if (!purple) (i < 224 ? figure : game).insert(MakeArgb(c.r, c.g, c.b));
    }
  }
  for (const Argb c : figure) game.erase(c);
  return game;
}

// The sprite files of a slot in folder: N_k.bmp for its five numbers N.
std::vector<std::string> SlotSpriteFiles(const std::string& folder, const std::string& slot) {
  int first = -1;
  for (const AnimationSlot& row : kSlots) {
    if (row.gif_name == slot) first = row.anim_number;
  }
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(ToFsPath(folder))) {
    const std::string name = FromFsPath(entry.path().filename());
    const std::size_t bar = name.find('_');
    if (bar == std::string::npos || !name.ends_with(".bmp")) continue;
    const int number = std::stoi(name.substr(0, bar));
    if (number >= first && number < first + 5) files.push_back(folder + name);
  }
  return files;
}

// What each slot of each unit must give: its file and its sprites (none for a
// file the mod does not ship, whose slot fails alone).
using SlotSprites = std::map<std::string, std::pair<std::string, std::size_t>>;

const std::map<std::string, SlotSprites>& Expected() {
  static const std::map<std::string, SlotSprites> units = {
      {"Cargo Ship WWII",
       {{"walk", {"Run.flc", 80}},
        {"run", {"Run.flc", 80}},
        {"idle1", {"Default.flc", 5}},
        {"alert", {"Default.flc", 5}},
        {"attack1", {"Default.flc", 5}},
        {"die1", {"Death.flc", 155}},
        {"fidget", {"Default.flc", 5}}}},
      // RUN names a file the mod lacks; DEATH is one direction of 44 frames.
      {"ICBM",
       {{"walk", {"ICBM trail.flc", 0}},
        {"run", {"ICBM trail.flc", 0}},
        {"idle1", {"ICBMDefault.flc", 50}},
        {"alert", {"ICBMFortify.flc", 50}},
        {"die1", {"ICBMBomb.flc", 220}}}},
      {"SpaceMarine",
       {{"walk", {"Run.flc", 120}},
        {"run", {"Run.flc", 120}},
        {"idle1", {"Default.flc", 50}},
        {"alert", {"Fortify.flc", 45}},
        {"attack1", {"Attack1.flc", 80}},
        {"attack2", {"Attack1.flc", 80}},
        {"die1", {"Death.flc", 100}},
        {"fidget", {"Fidget.flc", 100}}}},
      {"Vietcong",
       {{"walk", {"Run.flc", 50}},
        {"run", {"Run.flc", 50}},
        {"idle1", {"default.flc", 75}},
        {"alert", {"fortify.flc", 50}},
        {"attack1", {"Attack.flc", 75}},
        {"attack2", {"Attack.flc", 75}},
        {"die1", {"Death.flc", 75}}}},
  };
  return units;
}

class RealCiv3 : public testing::Test {
 protected:
  void SetUp() override {
    units_ = std::string(ORLANVEX_REAL_CIV3) + "/Units";
    if (!fs::is_directory(ToFsPath(units_))) GTEST_SKIP() << units_ << " is absent";
    cli_.SetWorkFolder(work_.Folder());
  }
  json Convert(const std::string& converter) {
    const ProgramResult result = cli_.Run({"--pack", units_, "--export", converter, "--converter",
                                           converter, "--report", converter + ".json", "--quiet"});
    EXPECT_EQ(result.exit_code, 1) << result.err;  // ICBM's two failed slots
    return json::parse(ReadFile(work_.Folder() + converter + ".json"));
  }

  std::string units_;
  TempDir work_;
  CliRunner cli_;
};

TEST_F(RealCiv3, UnitsGiveTheGamesSpritesOnBothConverters) {
  const json report = Convert("builtin");
  Convert("ffmpeg");
  EXPECT_EQ(FolderContents(work_.Folder() + "builtin"), FolderContents(work_.Folder() + "ffmpeg"));
  for (const json& unit : report["units"]) {
    const std::string name = unit["unit"];
    SCOPED_TRACE(name);
    EXPECT_EQ(unit["result"], name == "ICBM" ? "slot_failed" : "done");
    ASSERT_TRUE(Expected().contains(name));
    SlotSprites got;
    for (const json& slot : unit["slots"]) {
      got[slot["slot"]] = {FileNameOf(slot["file"]), slot["sprites"].get<std::size_t>()};
    }
    EXPECT_EQ(got, Expected().at(name));
    const std::string folder = work_.Folder() + "builtin/" + name + "/";
    for (const json& slot : unit["slots"]) {
      EXPECT_EQ(slot["converted"], slot["sprites"] != 0) << slot["slot"];
      if (!slot["converted"]) continue;
      const std::set<Argb> game = GameEntryColours(slot["file"]);
      const std::vector<std::string> sprites = SlotSpriteFiles(folder, slot["slot"]);
      EXPECT_EQ(sprites.size(), slot["sprites"].get<std::size_t>());
      for (const std::string& sprite : sprites) {
        const Surface32 picture = ReadSpriteFile(sprite);
        EXPECT_FALSE(picture.Width() == kCanvas && picture.Height() == kCanvas) << sprite;
        for (const Argb c : picture.Pixels()) {
          ASSERT_FALSE(game.contains(c)) << sprite << " holds a colour of entries 224-255";
        }
      }
    }
  }
}

}  // namespace
}  // namespace orlanvex::test
