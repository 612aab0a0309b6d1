// Sprites kept from the indices they were cut from give the palette and
// pictures their colours give, whatever indices stand for them; too many
// colours or one not opaque keeps none, as it does from colours.
#include "image/indexed_sprites.h"

#include <gtest/gtest.h>

#include <vector>

namespace orlanvex {
namespace {

struct Sprite {
  int width;
  std::vector<std::uint8_t> indices;
  const IndexColours& colours;  // what its indices stand for
};

// Each sprite added twice over: by its colours, and by its indices.
struct Kept {
  IndexedSprites from_colours, from_indices;
};

Kept KeepBothWays(const std::vector<Sprite>& sprites) {
  Kept kept;
  for (const Sprite& sprite : sprites) {
    const int height = static_cast<int>(sprite.indices.size()) / sprite.width;
    Surface8 indices(sprite.width, height);
    Surface32 pixels(sprite.width, height);
    for (std::size_t i = 0; i < sprite.indices.size(); ++i) {
      indices.Pixels()[i] = sprite.indices[i];
      pixels.Pixels()[i] = sprite.colours[sprite.indices[i]];
    }
    kept.from_colours.Add(pixels);
    kept.from_indices.Add(indices, sprite.colours);
  }
  return kept;
}

TEST(IndexedSprites, IndicesKeepWhatTheirColoursKeep) {
  IndexColours colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = MakeArgb(static_cast<std::uint8_t>(i), 7, 9);
  }
  colours[200] = colours[3];  // two indices, one colour
  colours[250] = 0x80FFFFFF;  // not opaque
  std::vector<std::uint8_t> every(256);
  for (std::size_t i = 0; i < every.size(); ++i) every[i] = static_cast<std::uint8_t>(255 - i);
  IndexColours all_opaque = colours;  // 256 colours
  all_opaque[200] = 0xFF123456;
  all_opaque[250] = 0xFF654321;
  IndexColours one_twice = all_opaque;  // 255 colours
  one_twice[200] = one_twice[3];
  IndexColours other{};  // another frame's palette
  other.fill(0xFFABCDEF);
  const struct {
    const char* name;
    std::vector<Sprite> sprites;
    bool usable;
  } cases[] = {
      {"colours met late first", {{2, {9, 9, 3, 200}, colours}, {3, {200, 4, 9}, colours}}, true},
      {"256 indices, 255 colours", {{16, every, one_twice}}, true},
      {"not opaque", {{2, {1, 2}, colours}, {1, {250}, colours}}, false},
      {"256 colours", {{16, every, all_opaque}}, true},
      {"257 colours in two sprites", {{16, every, all_opaque}, {1, {0}, other}}, false},
  };
  for (const auto& c : cases) {
    const Kept kept = KeepBothWays(c.sprites);
    EXPECT_EQ(kept.from_indices.Usable(), c.usable) << c.name;
    EXPECT_EQ(kept.from_colours.Usable(), c.usable) << c.name;
    EXPECT_EQ(kept.from_indices.Colours().Palette(), kept.from_colours.Colours().Palette())
        << c.name;
    EXPECT_TRUE(kept.from_indices.Pictures() == kept.from_colours.Pictures()) << c.name;
    EXPECT_EQ(kept.from_indices.Pictures().empty(), !c.usable) << c.name;
  }
}

}  // namespace
}  // namespace orlanvex
