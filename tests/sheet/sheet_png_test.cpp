// The sheet's PNG file, drawn in bands on worker threads while they are
// compressed: the same pixels as the whole sheet drawn at once, whatever the
// threads, with a sprite reaching beyond its row and a blank frame's ring
// across band edges; a palette while the colours are few, alpha only when a
// sprite has it.
#include "sheet/sheet_png.h"

#include <gtest/gtest.h>

#include "image/colour_table.h"
#include "support/png_decode.h"
#include "support/slot_reports.h"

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
  std::vector<std::vector<SheetSpriteSource>> entries(2);
  for (int number = 0; number < 5; ++number) {
    entries[0].push_back({number, 0, 4, 25, 9, 50, false});
    entries[0].push_back({number, 1, 0, 0, 1, 1, true});
  }
  entries[1].push_back({5, 0, 4, 25, 9, 50, false});
  entries[1].push_back({5, 1, 0, -24, 1, 1, true});
  const std::vector<SlotReport> slots = {test::ConvertedSlot(1, "walk.flc", 16, 50),
                                         test::ConvertedSlot(2, "run.flc", 8, 50)};
  SpriteSheet sheet{LayOutSheet(slots, entries), {}};
  for (const SheetRow& row : sheet.layout.rows) {
    auto& sprites = sheet.sprites.emplace_back();
    for (const SheetFrame& frame : row.frames) {
      sprites.push_back(frame.blank ? Striped(1, 1, kOpaqueBlack)
                                    : Striped(9, 50, MakeArgb(0x20, 0xC0, row.sprite_number * 40)));
    }
  }
  return sheet;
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

// sheet in palette indices, as LoadIndexedSpriteSheet gives it.
IndexedSpriteSheet Indexed(const SpriteSheet& sheet) {
  IndexedSpriteSheet indexed{sheet.layout, {}, {}, {}};
  ColourTable colours;
  for (const auto& row : sheet.sprites) {
    auto& out = indexed.sprites.emplace_back();
    for (const Surface32& sprite : row) {
      out.emplace_back(sprite.Width(), sprite.Height());
      EXPECT_TRUE(colours.AddAndIndex(sprite.Pixels(), out.back().Pixels().data()));
    }
  }
  EXPECT_TRUE(colours.Add(kSheetOwnColours));
  indexed.palette = colours.Palette();
  const auto pen = [&colours](Argb colour) {
    std::uint8_t index = 0;
    EXPECT_TRUE(colours.Index({&colour, 1}, &index));
    return index;
  };
  indexed.pens = {pen(kSheetBackground), pen(kSheetCellColour), pen(kSheetTextColour),
                  pen(kSheetCentreColour), pen(kSheetBlankColour)};
  return indexed;
}

// Indexed while the sprites and the sheet have 256 colours at most, RGB with
// more, RGBA with a pixel that is not opaque: on any number of threads the
// file decodes to the whole sheet drawn at once.
TEST(SheetPng, TheFileShowsTheWholeSheetOnAnyThreads) {
  SpriteSheet many = TallSheet();
  for (int i = 0; i < 300; ++i)
    many.sprites[2][0].Pixels()[static_cast<std::size_t>(i)] = 0xFF000000 | i;
  SpriteSheet translucent = TallSheet();
  translucent.sprites.back().front().SetPixel(3, 40, 0xFEFF0000);  // alpha 254
  const struct {
    const char* name;
    const SpriteSheet& sheet;
    int colour_type;
  } cases[] = {
      {"few colours", TallSheet(), test::kPngTypeIndexed},
      {"300 colours", many, test::kPngTypeRgb},
      {"a translucent pixel", translucent, test::kPngTypeRgba},
  };
  for (const auto& c : cases) {
    ASSERT_GT(c.sheet.layout.height, 3 * 64);
    const Surface32 whole = RenderSpriteSheet(c.sheet);
    for (int threads : {1, 2, 5}) {
      const test::DecodedPng png = test::DecodePng(EncodeSheetPng(c.sheet, threads));
      ASSERT_TRUE(png.error.empty()) << c.name << ": " << png.error;
      EXPECT_EQ(png.colour_type, c.colour_type) << c.name;
      EXPECT_TRUE(png.picture == whole) << c.name << ", " << threads << " threads";
    }
  }
}

// Drawn in palette indices, the sheet is the same picture as drawn in ARGB:
// labels, cells, sprites, centre marks and blank rings alike.
TEST(SheetPng, AnIndexedSheetShowsTheSamePicture) {
  const SpriteSheet sheet = TallSheet();
  const Surface32 whole = RenderSpriteSheet(sheet);
  const IndexedSpriteSheet indexed = Indexed(sheet);
  for (int threads : {1, 2, 5}) {
    const test::DecodedPng png = test::DecodePng(EncodeSheetPng(indexed, threads));
    ASSERT_TRUE(png.error.empty()) << png.error;
    EXPECT_EQ(png.colour_type, test::kPngTypeIndexed);
    EXPECT_TRUE(png.picture == whole) << threads << " threads";
  }
}

}  // namespace
}  // namespace orlanvex
