/*
 * Pins the path of a sprite's file and its three index lines, built from the sprite number, n and
 * the width. CenterX is half the width, rounded down, and CenterY is 0 in each case here.
 */
#include "convert/index_lines.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"

namespace orlanvex {
namespace {

TEST(IndexLinesTest, SpriteFileNameHasNoLeadingZeros) {
  const std::string sep(1, kPathSeparator);
  EXPECT_EQ(SpriteFilePath("/p/Export", 64, 12), "/p/Export" + sep + "64_12.bmp");
  EXPECT_EQ(SpriteFilePath("/p/Export", 6, 2), "/p/Export" + sep + "6_2.bmp");
  EXPECT_EQ(SpriteFilePath("/p/Export", 0, 0), "/p/Export" + sep + "0_0.bmp");
}

// The folder already ends in a separator and a second one is still expected, so tidying the path
// would fail here.
TEST(IndexLinesTest, EmptyExportNameGivesADoubledSeparator) {
  const std::string sep(1, kPathSeparator);
  EXPECT_EQ(SpriteFilePath("/p" + sep, 5, 1), "/p" + sep + sep + "5_1.bmp");
}

struct LinesCase {
  int sprite_number;
  std::size_t n;
  int width;
  std::array<std::string, 3> lines;
  // Found by gtest through the argument's type, so a failure is shown by its first line, such as
  // 6:2.
  friend void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.lines[0]; }
};

class IndexLinesCases : public testing::TestWithParam<LinesCase> {};

TEST_P(IndexLinesCases, ThreeLinesPerSprite) {
  const LinesCase& c = GetParam();
  EXPECT_EQ(SpriteIndexLines(c.sprite_number, c.n, c.width), c.lines);
}

// An odd width loses its half: 37 gives 18, and a width of 1 gives 0.
INSTANTIATE_TEST_SUITE_P(Sprites, IndexLinesCases,
                         testing::Values(LinesCase{6, 2, 37, {"6:2", "CenterX:18", "CenterY:0"}},
                                         LinesCase{0, 0, 1, {"0:0", "CenterX:0", "CenterY:0"}},
                                         LinesCase{
                                             64, 12, 240, {"64:12", "CenterX:120", "CenterY:0"}}));

TEST(IndexLinesTest, AppendKeepsWhatTheListHeld) {
  IndexLines list = {"5:0", "CenterX:3", "CenterY:0"};
  AppendSpriteIndexLines(list, 5, 1, 9);
  EXPECT_EQ(list, (IndexLines{"5:0", "CenterX:3", "CenterY:0", "5:1", "CenterX:4", "CenterY:0"}));
}

}  // namespace
}  // namespace orlanvex
