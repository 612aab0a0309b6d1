/*
 * Pins down how Surface32 behaves at its edges: negative sizes, coordinates outside the picture,
 * palette conversion and copies between surfaces. Each test builds its own small surfaces, so none
 * depends on another.
 */
#include "image/surface32.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace orlanvex {
namespace {

TEST(Surface32, NegativeSizesAreStoredAsZero) {
  Surface32 s;
  s.SetWidth(-3);
  s.SetHeight(4);
  EXPECT_EQ(s.Width(), 0);
  EXPECT_EQ(s.Height(), 4);
  EXPECT_TRUE(s.Empty());
  EXPECT_TRUE(s.Pixels().empty());
}

TEST(Surface32, GuardedAccessOutsideReadsZeroAndWritesNothing) {
  Surface32 s(2, 2);
  s.Clear(kOpaqueBlack);
  // One point just past each edge. With plain y * width + x addressing, (2, 0) would land on pixel
  // (0, 1), which the final loop would catch.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
    EXPECT_EQ(s.Pixel(x, y), 0u);
    s.SetPixel(x, y, 0xFFFFFFFF);
  }
  for (Argb c : s.Pixels()) EXPECT_EQ(c, kOpaqueBlack);
}

TEST(Surface32, AssignIndexedTakesPaletteColoursWithFullAlpha) {
  Surface8 bitmap(3, 2);
  const std::uint8_t indices[] = {0, 1, 2, 2, 1, 255};
  std::copy(std::begin(indices), std::end(indices), bitmap.Pixels().begin());
  // Components are red, green, blue, so {1, 2, 3} becomes 0xFF010203.
  bitmap.Colours()[0] = {255, 0, 255};
  bitmap.Colours()[1] = {1, 2, 3};
  bitmap.Colours()[2] = {0, 0, 0};
  Surface32 s;
  s.AssignIndexed(bitmap);
  ASSERT_EQ(s.Width(), 3);
  ASSERT_EQ(s.Height(), 2);
  EXPECT_EQ(s.Pixel(0, 0), 0xFFFF00FFu);
  EXPECT_EQ(s.Pixel(1, 0), 0xFF010203u);
  EXPECT_EQ(s.Pixel(2, 0), kOpaqueBlack);
  EXPECT_EQ(s.Pixel(2, 1), kOpaqueBlack);  // past the table: black
}

TEST(Surface32, CopyRectIsAPlainCopy) {
  Surface32 src(4, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) src.SetPixel(x, y, static_cast<Argb>(y * 16 + x));
  Surface32 dst(2, 2);
  // Right and bottom are exclusive: this takes columns and rows 1 and 2.
  dst.CopyRect(src, {1, 1, 3, 3}, {0, 0, 2, 2});
  EXPECT_EQ(dst.Pixel(0, 0), 17u);
  EXPECT_EQ(dst.Pixel(1, 0), 18u);
  EXPECT_EQ(dst.Pixel(0, 1), 33u);
  EXPECT_EQ(dst.Pixel(1, 1), 34u);
}

TEST(Surface32, CopyRectWithAnEmptySurfaceIsAnError) {
  Surface32 full(2, 2);
  Surface32 empty(0, 2);
  // Throws even though the rectangles have no width and there is nothing to copy.
  EXPECT_THROW(empty.CopyRect(full, {0, 0, 0, 2}, {0, 0, 0, 2}), Error);
  EXPECT_THROW(full.CopyRect(empty, {0, 0, 0, 2}, {0, 0, 0, 2}), Error);
}

}  // namespace
}  // namespace orlanvex
