/*
 * Checks how a frame drawn on purple becomes a cropped and recoloured sprite. The box cases run
 * twice: once on a 32-bit surface against written-out edges, and once on an 8-bit indexed frame,
 * where the surface path supplies the expected box and crop. The colour cases feed the output of
 * the background pass into the near-black and near-white pass, in that order, because the second
 * result depends on what the first left. The last test repeats this order on a whole surface,
 * changed in place.
 */
#include "convert/sprite_passes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace orlanvex {
namespace {

// The box search looks at the green byte alone, so kPurple (green 0x00) is empty field and kFigure
// (green 0xA0) is part of the figure.
constexpr Argb kPurple = 0xFFFF00FF;
constexpr Argb kFigure = 0xFF40A020;

// A w x h frame on purple with the given pixels drawn in kFigure.
Surface32 PurpleFrame(int w, int h, const std::vector<std::pair<int, int>>& drawn) {
  Surface32 frame(w, h);
  frame.Clear(kPurple);
  for (auto [x, y] : drawn) frame.SetPixel(x, y, kFigure);
  return frame;
}

// The expected box is written left, top, right, bottom, found. Right and bottom are the last
// pixels inside, not one past them: a 10x6 frame touched on all edges gives 0, 0, 9, 5.
struct BoxCase {
  const char* name;
  int w, h;
  std::vector<std::pair<int, int>> drawn;
  GreenBox expected;
  friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
};

class GreenBoxCases : public testing::TestWithParam<BoxCase> {};

// All five fields are compared even when nothing is found, which pins the start values too: a 10x6
// frame without green keeps left 10, top 6, right 0 and bottom 0.
TEST_P(GreenBoxCases, SmallestRectangleHoldingEveryPixelWithGreen) {
  const BoxCase& c = GetParam();
  const GreenBox box = FindGreenBox(PurpleFrame(c.w, c.h, c.drawn));
  EXPECT_EQ(box.found, c.expected.found);
  EXPECT_EQ(box.left, c.expected.left);
  EXPECT_EQ(box.top, c.expected.top);
  EXPECT_EQ(box.right, c.expected.right);
  EXPECT_EQ(box.bottom, c.expected.bottom);
}

// The indexed path (the built-in converter's) against the surface path: the
// same box, and the same pixels in it, all colours of the palette in play.
TEST_P(GreenBoxCases, IndexedFrameGivesTheSameBoxAndCrop) {
  const BoxCase& c = GetParam();
  Surface8 indexed(c.w, c.h);
  // Red i and blue 255-i make all 256 entries distinct, so a wrong index shows as a wrong colour.
  // Green is zero for multiples of three: entry 9 has none, entry 7 has green 7.
  for (int i = 0; i < 256; ++i) {
    indexed.Colours()[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i % 3 ? i : 0),
                            static_cast<std::uint8_t>(255 - i)};
  }
  const std::span<std::uint8_t> indices = indexed.Pixels();
  // Multiples of three have no green, but the sequence wraps: pixel 86 gives 258 % 256 = 2, which
  // does have green. The loop below resets such indices to 0, or the 12x8 case would gain figure
  // pixels nobody drew.
  for (std::size_t p = 0; p < indices.size(); ++p) indices[p] = (p * 3) % 256;
  for (auto [x, y] : c.drawn) indices[y * c.w + x] = 7;
  for (std::uint8_t& index : indices) {
    if (index % 3 != 0 && index != 7) index = 0;  // the field: no green
  }
  Surface32 surface;
  surface.AssignIndexed(indexed);
  const GreenBox want = FindGreenBox(surface);
  const GreenBox got = FindGreenBox(indexed);
  EXPECT_EQ(std::tie(got.found, got.left, got.top, got.right, got.bottom),
            std::tie(want.found, want.left, want.top, want.right, want.bottom));
  // Without green the box is inverted, its left edge beyond its right, so there is nothing to
  // crop.
  if (!want.found) return;
  const Surface32 crop = CropToBox(indexed, got);
  const Surface32 expected = CropToBox(surface, want);
  // The sizes must match before the pixels are compared, because std::equal reads as many pixels
  // from the second range as the first one holds.
  ASSERT_EQ(crop.Width(), expected.Width());
  ASSERT_EQ(crop.Height(), expected.Height());
  EXPECT_TRUE(std::equal(crop.Pixels().begin(), crop.Pixels().end(), expected.Pixels().begin()));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, GreenBoxCases,
    testing::Values(
        BoxCase{"TouchesAllFourEdges", 10, 6, {{0, 2}, {9, 3}, {4, 0}, {5, 5}}, {0, 0, 9, 5, true}},
        BoxCase{"SinglePixelAtOrigin", 10, 6, {{0, 0}}, {0, 0, 0, 0, true}},
        BoxCase{"TwoPixels", 12, 8, {{2, 5}, {9, 3}}, {2, 3, 9, 5, true}},
        // No green anywhere: the start values stay.
        BoxCase{"NoGreen", 10, 6, {}, {10, 6, 0, 0, false}},
        BoxCase{"EmptySurface", 0, 0, {}, {0, 0, 0, 0, false}}),
    [](const auto& info) { return info.param.name; });

// If the pixel at (1, 1) counted, left and top would both be 1. With inclusive edges, a box from 3
// to 3 is 1 wide.
TEST(GreenBoxTest, OnlyTheGreenByteCounts) {
  Surface32 frame(4, 4);
  frame.Clear(0xFFFF00FF);
  frame.SetPixel(1, 1, 0x00FF00FF);  // alpha 0, no green: ignored
  frame.SetPixel(3, 2, 0x00000100);  // green 1, alpha 0: counts
  const GreenBox box = FindGreenBox(frame);
  ASSERT_TRUE(box.found);
  EXPECT_EQ(box.left, 3);
  EXPECT_EQ(box.top, 2);
  EXPECT_EQ(box.Width(), 1);
  EXPECT_EQ(box.Height(), 1);
}

TEST(CropToBoxTest, CopiesTheBoxExactly) {
  Surface32 frame(12, 8);
  for (int y = 0; y < 8; ++y) {
    // Red holds the column and blue the row, so a crop shifted by even one pixel differs. Green
    // stays 0 here; the two pixels set afterwards span columns 2 to 9 and rows 3 to 5, hence the
    // 8x3 sprite.
    for (int x = 0; x < 12; ++x) frame.SetPixel(x, y, MakeArgb(x, 0, y, 255));
  }
  frame.SetPixel(2, 5, MakeArgb(2, 1, 5));
  frame.SetPixel(9, 3, MakeArgb(9, 1, 3));
  const GreenBox box = FindGreenBox(frame);
  const Surface32 sprite = CropToBox(frame, box);
  ASSERT_EQ(sprite.Width(), 8);
  ASSERT_EQ(sprite.Height(), 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(sprite.Pixel(x, y), frame.Pixel(2 + x, 3 + y));
  }
}

TEST(EmptyFrameSpriteTest, OneOpaqueBlackPixel) {
  const Surface32 sprite = EmptyFrameSprite();
  ASSERT_EQ(sprite.Width(), 1);
  ASSERT_EQ(sprite.Height(), 1);
  EXPECT_EQ(sprite.Pixel(0, 0), kOpaqueBlack);
}

struct ColourCase {
  Argb in;
  Argb option_off;  // after the background pass alone
  Argb option_on;   // after both passes
  friend void PrintTo(const ColourCase& c, std::ostream* os) { *os << std::hex << c.in; }
};

class RecolourCases : public testing::TestWithParam<ColourCase> {};

// The second pass gets the first one's output, not the input colour. Purple (5, 0, 5) therefore
// arrives as exact black and stays black.
TEST_P(RecolourCases, BackgroundThenNearBlackAndNearWhite) {
  const ColourCase& c = GetParam();
  const Argb background = BackgroundToBlack(c.in);
  EXPECT_EQ(background, c.option_off) << std::hex << c.in;
  EXPECT_EQ(LiftNearBlackLowerNearWhite(background), c.option_on) << std::hex << c.in;
}

constexpr Argb kBlack = 0xFF000000;
constexpr Argb kWhite = 0xFFFFFFFF;
constexpr Argb k8 = 0xFF080808;
constexpr Argb k247 = 0xFFF7F7F7;

// Packed means red, green and blue compared as one number, so red weighs most. (0, 200, 30) is
// 0x00C81E, below 0x070707, and is lifted despite its bright green, while (7, 8, 0) is 0x070800
// and stays. At the other end (250, 100, 50) is 0xFA6432, above 0xF8F8F8, and is lowered, while
// (248, 247, 255) is 0xF8F7FF and stays.
INSTANTIATE_TEST_SUITE_P(
    Colours, RecolourCases,
    testing::Values(
        // Background: no green, or the purple family short of white.
        ColourCase{MakeArgb(255, 0, 255), kBlack, kBlack},
        ColourCase{MakeArgb(200, 0, 50), kBlack, kBlack},
        ColourCase{MakeArgb(255, 128, 255), kBlack, kBlack},
        ColourCase{MakeArgb(255, 254, 255), kBlack, kBlack}, ColourCase{kBlack, kBlack, kBlack},
        // Red above 248 decides the packed comparison.
        ColourCase{MakeArgb(254, 128, 255), MakeArgb(254, 128, 255), k247},
        ColourCase{kWhite, kWhite, k247},
        // Black made by the background pass is not lifted.
        ColourCase{MakeArgb(5, 0, 5), kBlack, kBlack},
        // Near-black on the packed value.
        ColourCase{MakeArgb(3, 3, 3), MakeArgb(3, 3, 3), k8},
        ColourCase{MakeArgb(0, 200, 30), MakeArgb(0, 200, 30), k8},
        ColourCase{MakeArgb(7, 7, 7), MakeArgb(7, 7, 7), k8},
        ColourCase{MakeArgb(7, 7, 8), MakeArgb(7, 7, 8), MakeArgb(7, 7, 8)},
        ColourCase{MakeArgb(7, 8, 0), MakeArgb(7, 8, 0), MakeArgb(7, 8, 0)}, ColourCase{k8, k8, k8},
        // Near-white on the packed value.
        ColourCase{MakeArgb(250, 100, 50), MakeArgb(250, 100, 50), k247},
        ColourCase{MakeArgb(248, 248, 248), MakeArgb(248, 248, 248), k247},
        ColourCase{MakeArgb(248, 248, 247), MakeArgb(248, 248, 247), MakeArgb(248, 248, 247)},
        ColourCase{MakeArgb(248, 247, 255), MakeArgb(248, 247, 255), MakeArgb(248, 247, 255)},
        ColourCase{k247, k247, k247}));

// The four pixels each take a different path: blackened, lifted, lowered and left alone.
TEST(RecolourPassTest, EveryPixelOfTheSurfaceOnce) {
  const std::vector<Argb> row = {MakeArgb(255, 0, 255), MakeArgb(3, 3, 3), kWhite,
                                 MakeArgb(7, 8, 0)};
  Surface32 sprite(2, 2);
  for (int i = 0; i < 4; ++i) sprite.SetPixel(i % 2, i / 2, row[i]);

  BackgroundToBlack(sprite);
  EXPECT_EQ(sprite.Pixel(0, 0), kBlack);
  EXPECT_EQ(sprite.Pixel(1, 0), MakeArgb(3, 3, 3));
  LiftNearBlackLowerNearWhite(sprite);
  EXPECT_EQ(sprite.Pixel(0, 0), kBlack);
  EXPECT_EQ(sprite.Pixel(1, 0), k8);
  EXPECT_EQ(sprite.Pixel(0, 1), k247);
  EXPECT_EQ(sprite.Pixel(1, 1), MakeArgb(7, 8, 0));
}

}  // namespace
}  // namespace orlanvex
