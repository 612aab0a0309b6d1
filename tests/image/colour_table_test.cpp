// The colour table: which pixel runs it can index, and the palette order.
#include "image/colour_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace orlanvex {
namespace {

std::vector<Argb> Shades(int n) {
  std::vector<Argb> pixels;
  for (int i = 0; i < n; ++i) pixels.push_back(MakeArgb(static_cast<std::uint8_t>(i), i >> 8, 9));
  return pixels;
}

TEST(ColourTable, UsableUpTo256OpaqueColours) {
  const struct {
    const char* name;
    std::vector<Argb> pixels;
    bool usable;
  } cases[] = {
      {"none", {}, true},
      {"256 colours", Shades(256), true},
      {"257 colours", Shades(257), false},
      {"runs of one colour", {kOpaqueBlack, kOpaqueBlack, 0xFF102030, 0xFF102030}, true},
      {"transparent black first", {0, 0, kOpaqueBlack}, false},
      {"half transparent after a run", {kOpaqueBlack, kOpaqueBlack, 0x80000000}, false},
  };
  for (const auto& c : cases) {
    ColourTable table;
    EXPECT_EQ(table.Add(c.pixels), c.usable) << c.name;
    EXPECT_EQ(table.Usable(), c.usable) << c.name;
  }
}

// The colours of several pictures and tables together; more than 256 in all
// leaves the table unusable though no one picture had that many.
TEST(ColourTable, CountsTheColoursOfEveryPictureAdded) {
  const std::vector<Argb> all = Shades(300);
  ColourTable first, second;
  EXPECT_TRUE(first.Add(std::span(all).first(200)));
  EXPECT_TRUE(second.Add(std::span(all).last(100)));
  ColourTable both;
  both.Add(first);
  EXPECT_TRUE(both.Usable());
  both.Add(second);
  EXPECT_FALSE(both.Usable());
}

// Indices follow the order colours were first met, also when they are added
// and indexed in one pass.
TEST(ColourTable, IndicesFollowTheOrderFirstMet) {
  const std::vector<Argb> pixels = {0xFF0000FF, 0xFF0000FF, kOpaqueBlack, 0xFFFF0000, kOpaqueBlack};
  const std::vector<std::uint8_t> expected = {0, 0, 1, 2, 1};
  ColourTable added;
  ASSERT_TRUE(added.Add(pixels));
  EXPECT_EQ(added.Palette(), (std::vector<Argb>{0xFF0000FF, kOpaqueBlack, 0xFFFF0000}));
  std::vector<std::uint8_t> indices(pixels.size());
  ASSERT_TRUE(added.Index(pixels, indices.data()));
  EXPECT_EQ(indices, expected);
  ColourTable in_one_pass;
  std::vector<std::uint8_t> at_once(pixels.size());
  ASSERT_TRUE(in_one_pass.AddAndIndex(pixels, at_once.data()));
  EXPECT_EQ(at_once, expected);
  EXPECT_EQ(in_one_pass.Palette(), added.Palette());

  const std::vector<Argb> unknown = {kOpaqueBlack, 0xFF00FF00};
  EXPECT_FALSE(added.Index(unknown, indices.data()));
  const std::vector<Argb> transparent = {0};
  EXPECT_FALSE(added.Index(transparent, indices.data()));
}

}  // namespace
}  // namespace orlanvex
