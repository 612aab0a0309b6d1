// The sheet's PNG samples, drawn in bands on worker threads: the same pixels
// as the whole sheet drawn at once, whatever the threads, with a sprite
// reaching beyond its row and a blank frame's ring across band edges; alpha
// only when a sprite has it.
#include "run/sheet_png.h"

#include <gtest/gtest.h>

#include <vector>

namespace orlanvex {
namespace {

Surface32 Striped(int width, int height, Argb colour) {
  Surface32 s(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) s.SetPixel(x, y, (x + y) % 3 ? colour : 0xFF101010);
  }
  return s;
}

// Six rows of 9 x 50 frames, five of them with a blank frame, so that rows,
// labels and rings fall across the 64-line bands; the last row's blank frame
// sits at the bottom of its cells, its ring reaching below the row's strip.
SpriteSheet TallSheet() {
  std::vector<SheetSpriteSource> entries;
  for (int number = 0; number < 5; ++number) {
    entries.push_back({number, 0, 4, 25, 9, 50, false});
    entries.push_back({number, 1, 0, 0, 1, 1, true});
  }
  entries.push_back({5, 0, 4, 25, 9, 50, false});
  entries.push_back({5, 1, 0, -24, 1, 1, true});
  SpriteSheet sheet{LayOutSheet({{1, "walk.flc", 16, 50}, {2, "run.flc", 8, 50}}, entries), {}};
  for (const SheetRow& row : sheet.layout.rows) {
    auto& sprites = sheet.sprites.emplace_back();
    for (const SheetFrame& frame : row.frames) {
      sprites.push_back(frame.blank ? Striped(1, 1, kOpaqueBlack)
                                    : Striped(9, 50, MakeArgb(0x20, 0xC0, row.sprite_number * 40)));
    }
  }
  return sheet;
}

std::vector<std::uint8_t> RgbOf(const Surface32& picture, bool alpha) {
  std::vector<std::uint8_t> bytes;
  for (Argb c : picture.Pixels()) {
    bytes.insert(bytes.end(), {RedOf(c), GreenOf(c), BlueOf(c)});
    if (alpha) bytes.push_back(AlphaOf(c));
  }
  return bytes;
}

std::vector<std::uint8_t> BytesOf(const PngSamples& samples) {
  return {samples.Data(), samples.Data() + samples.RowBytes() * samples.Height()};
}

TEST(SheetPng, EveryBandIsTheWholeSheetsLines) {
  const SpriteSheet sheet = TallSheet();
  const SheetRow& last = sheet.layout.rows.back();
  ASSERT_GT(last.frames[1].blank_mark.bottom, last.strip.bottom);
  const Surface32 whole = RenderSpriteSheet(sheet);
  for (int lines : {1, 7}) {
    Surface32 band(sheet.layout.width, lines);
    for (int top = 0; top + lines <= sheet.layout.height; ++top) {
      RenderSpriteSheetRows(sheet, top, band);
      Surface32 expected(sheet.layout.width, lines);
      expected.CopyRect(whole, {0, top, whole.Width(), top + lines}, {0, 0, whole.Width(), lines});
      ASSERT_TRUE(band == expected) << lines << " lines from line " << top;
    }
  }
}

TEST(SheetPng, BandsOnAnyThreadsGiveTheWholeSheetsPixels) {
  const SpriteSheet sheet = TallSheet();
  ASSERT_GT(sheet.layout.height, 3 * 64);
  const std::vector<std::uint8_t> whole = RgbOf(RenderSpriteSheet(sheet), false);
  for (int threads : {1, 2, 5}) {
    const PngSamples samples = SheetPngSamples(sheet, threads);
    EXPECT_EQ(samples.Channels(), kPngRgb);
    EXPECT_EQ(samples.Width(), sheet.layout.width);
    EXPECT_EQ(samples.Height(), sheet.layout.height);
    EXPECT_TRUE(BytesOf(samples) == whole) << threads << " threads";
  }
}

TEST(SheetPng, ASpriteWithAlphaGivesSamplesWithAlpha) {
  SpriteSheet sheet = TallSheet();
  sheet.sprites.back().front().SetPixel(3, 40, 0x80FF0000);
  const PngSamples samples = SheetPngSamples(sheet, 2);
  EXPECT_EQ(samples.Channels(), kPngRgba);
  EXPECT_TRUE(BytesOf(samples) == RgbOf(RenderSpriteSheet(sheet), true));
}

}  // namespace
}  // namespace orlanvex
