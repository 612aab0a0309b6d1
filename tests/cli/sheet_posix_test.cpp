// orlanvex-cli --sheet: the PNG holds every sprite the run wrote, pixel for
// pixel, where the sheet's layout puts it; a slot of 7 frames gets a heading
// and no row; a sheet that cannot be written is an error naming the file.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <memory>

#include "image/flic_writer.h"
#include "run/sprite_sheet.h"
#include "samples/unit_animation.h"
#include "support/sample_conversion.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

struct DecodedPng {
  int width = 0, height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> rgba{nullptr, stbi_image_free};
  Argb At(int x, int y) const {
    const unsigned char* p = rgba.get() + 4 * (static_cast<std::size_t>(y) * width + x);
    return MakeArgb(p[0], p[1], p[2], p[3]);
  }
};

DecodedPng ReadPng(const std::string& path) {
  DecodedPng png;
  int channels = 0;
  png.rgba.reset(stbi_load(path.c_str(), &png.width, &png.height, &channels, 4));
  EXPECT_NE(png.rgba, nullptr) << path << ": " << stbi_failure_reason();
  return png;
}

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
  const DecodedPng png = ReadPng(work.Folder() + "sheet.png");
  ASSERT_NE(png.rgba, nullptr);
  ASSERT_EQ(png.width, sheet.layout.width);
  ASSERT_EQ(png.height, sheet.layout.height);
  EXPECT_EQ(sheet.layout.sprite_count, static_cast<std::size_t>(kSampleSprites));
  EXPECT_EQ(sheet.layout.blank_count, 5u);   // die1's last frame of each direction
  EXPECT_EQ(sheet.layout.rows.size(), 15u);  // walk, run and die1 five each; idle1 none

  std::size_t checked = 0;
  for (std::size_t r = 0; r < sheet.layout.rows.size(); ++r) {
    for (std::size_t k = 0; k < sheet.layout.rows[r].frames.size(); ++k) {
      const PixelRect& at = sheet.layout.rows[r].frames[k].rect;
      const Surface32& sprite = sheet.sprites[r][k];
      int wrong = 0;
      for (int y = 0; y < sprite.Height(); ++y) {
        for (int x = 0; x < sprite.Width(); ++x) {
          wrong += png.At(at.left + x, at.top + y) != sprite.Pixel(x, y);
        }
      }
      EXPECT_EQ(wrong, 0) << sheet.layout.rows[r].frames[k].file;
      ++checked;
    }
  }
  EXPECT_EQ(checked, static_cast<std::size_t>(kSampleSprites));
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

}  // namespace
}  // namespace orlanvex::test
