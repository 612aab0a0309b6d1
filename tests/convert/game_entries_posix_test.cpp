// Civilization III's own palette entries (224-255: smoke, shadows, the
// transparent key) in a unit file: whatever colours the file stores there,
// none of them is the figure's, so none widens the crop or shows; the built-in
// converter and ffmpeg's path give the same bytes. Files without the game's
// mark keep the colour rules as they were.
#include <gtest/gtest.h>

#include <string>

#include "image/bmp_reader.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/one_file_conversion.h"

namespace orlanvex::test {
namespace {

constexpr int kWidth = 20, kHeight = 16;
constexpr std::uint8_t kBody = 10, kField = 255, kShadow = 245, kGlow = 224;

// The game's standard entries: pure green at 224, 225 and 237-239, the pink
// smoke ramp at 226-236, shadows (n, 0, n) at 240-253, pure green at 254 and
// the key at 255. Entries below 224 are the figure's colours.
Palette GamePalette() {
  Palette palette{};
  for (int i = 0; i < 224; ++i) palette[i] = {static_cast<std::uint8_t>(i), 120, 30};
  for (int i : {224, 225, 237, 238, 239, 254}) palette[i] = {0, 255, 0};
  for (int i = 226; i <= 236; ++i) palette[i] = {255, static_cast<std::uint8_t>(i - 100), 255};
  for (int i = 240; i <= 253; ++i) {
    palette[i] = {static_cast<std::uint8_t>(i - 200), 0, static_cast<std::uint8_t>(i - 200)};
  }
  palette[255] = {255, 0, 255};
  return palette;
}

// The three ships of the game's files: every entry's green is 9, the key's too.
Palette GreenNinePalette() {
  Palette palette = GamePalette();
  for (Rgb& c : palette) c.g = c.g == 255 ? 255 : 9;
  palette[255] = {230, 9, 230};
  return palette;
}

struct EntriesCase {
  const char* name;
  Palette palette;
  bool game_file;    // the header's mark
  int sprite_width;  // what the crop must give
  int sprite_height;
};

// Eight frames, one a direction: the body (5 x 6 at 5, 4) on the key, a
// ground shadow below it, glow of entry 224 beside it and smoke on its edge.
FlicSpec EntriesFile(const EntriesCase& c) {
  FlicSpec spec;
  spec.width = kWidth;
  spec.height = kHeight;
  spec.palette = c.palette;
  for (int f = 0; f < 8; ++f) {
    std::vector<std::uint8_t> frame(kWidth * kHeight, kField);
    auto at = [&](int x, int y) -> std::uint8_t& { return frame[y * kWidth + x]; };
    for (int y = 4; y < 10; ++y) {
      for (int x = 5; x < 10; ++x) at(x, y) = static_cast<std::uint8_t>(kBody + f);
    }
    for (int x = 2; x < 13; ++x) at(x, 11) = kShadow;
    at(16, 2) = kGlow;
    at(5, 4) = 230;  // smoke: widens the crop as before, and turns black
    spec.frames.push_back(frame);
  }
  if (c.game_file) {
    spec.civ3 = Civ3Header{};
    spec.civ3->frames_per_direction = 1;
  }
  return spec;
}

class GameEntries : public OneFileConversion<EntriesCase> {};

TEST_P(GameEntries, NeverFigureColoursAndBothConvertersAlike) {
  const EntriesCase& c = GetParam();
  SetUpWith(EncodeFlic(EntriesFile(c)));
  const ConvertResult builtin = Run(ConverterKind::kBuiltin, "Builtin");
  const ConvertResult ffmpeg = Run(ConverterKind::kFfmpeg, "Ffmpeg");
  ASSERT_EQ(builtin.status, ConvertStatus::kConverted);
  ASSERT_EQ(ffmpeg.status, ConvertStatus::kConverted) << testing::PrintToString(host_.log);
  ASSERT_EQ(builtin.sprite_files, ffmpeg.sprite_files);
  ASSERT_EQ(builtin.sprite_files.size(), 5u);
  for (const std::string& sprite : builtin.sprite_files) {
    EXPECT_TRUE(ReadFile(dir_.Folder() + "Builtin/" + sprite) ==
                ReadFile(dir_.Folder() + "Ffmpeg/" + sprite))
        << sprite;
    const Surface32 picture = ReadSpriteFile(dir_.Folder() + "Builtin/" + sprite);
    EXPECT_EQ(picture.Width(), c.sprite_width) << sprite;
    EXPECT_EQ(picture.Height(), c.sprite_height) << sprite;
  }
}

INSTANTIATE_TEST_SUITE_P(Palettes, GameEntries,
                         testing::Values(
                             // The body alone: no shadow, glow or key counts.
                             EntriesCase{"standard_palette", GamePalette(), true, 5, 6},
                             EntriesCase{"green_nine", GreenNinePalette(), true, 5, 6},
                             // Not the game's file: the pure green glow and the green-nine key
                             // and shadows are figure colours, as they always were.
                             EntriesCase{"standard_palette_unmarked", GamePalette(), false, 12, 8},
                             EntriesCase{"green_nine_unmarked", GreenNinePalette(), false, kWidth,
                                         kHeight}),
                         [](const auto& info) { return std::string(info.param.name); });

// A civ's palette gives entries 0-63 (the body's here) on both converters,
// before the game's entries are made background.
TEST_F(GameEntries, CivColoursStandInForTheFilesFirst64Entries) {
  const EntriesCase c{"civ", GamePalette(), true, 5, 6};
  SetUpWith(EncodeFlic(EntriesFile(c)));
  Palette civ{};
  for (int i = 0; i < 256; ++i) civ[i] = {static_cast<std::uint8_t>(i), 5, 200};
  civ_colours_ = civ;
  for (const ConverterKind converter : {ConverterKind::kBuiltin, ConverterKind::kFfmpeg}) {
    const std::string folder = converter == ConverterKind::kBuiltin ? "Builtin" : "Ffmpeg";
    const ConvertResult result = Run(converter, folder);
    ASSERT_EQ(result.status, ConvertStatus::kConverted) << testing::PrintToString(host_.log);
    ASSERT_EQ(result.sprite_files.size(), 5u);
    // Sprite number 0 is direction block 1: its body is entry 11.
    const Surface32 sprite = ReadSpriteFile(dir_.Folder() + folder + "/0_0.bmp");
    ASSERT_EQ(sprite.Width(), 5) << folder;
    EXPECT_EQ(sprite.Pixels()[6], MakeArgb(11, 5, 200)) << folder;
  }
  for (const char* sprite : {"0_0.bmp", "2_0.bmp", "4_0.bmp"}) {
    EXPECT_TRUE(ReadFile(dir_.Folder() + "Builtin/" + sprite) ==
                ReadFile(dir_.Folder() + "Ffmpeg/" + sprite))
        << sprite;
  }
}

}  // namespace
}  // namespace orlanvex::test
