// The frames line both converters give a slot, at the edges of the English
// singular and the three Czech forms (1 snímek, 2-4 snímky, 0 and 5+ snímků).
#include "convert/flic_notes.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/flic_bytes.h"
#include "support/flic_damage.h"
#include "support/flic_writer.h"

namespace orlanvex {
namespace {

TEST(FlicFramesLine, CountWordsAtTheirEdges) {
  const std::pair<std::size_t, std::string> cases[] = {
      {0, "walk.flc: 0 frames | 0 snímků"}, {1, "walk.flc: 1 frame | 1 snímek"},
      {2, "walk.flc: 2 frames | 2 snímky"}, {4, "walk.flc: 4 frames | 4 snímky"},
      {5, "walk.flc: 5 frames | 5 snímků"}, {120, "walk.flc: 120 frames | 120 snímků"},
  };
  for (const auto& [frames, line] : cases) EXPECT_EQ(FlicFramesLine("walk.flc", frames), line);
}

// The window's slots hold whole paths; its narrow log names the file alone.
TEST(FlicFramesLine, NamesTheFileWithoutItsFolder) {
  const std::string folder = std::string("Módy") + kPathSeparator + "units" + kPathSeparator;
  EXPECT_EQ(FlicFramesLine(folder + "walk.flc", 16), "walk.flc: 16 frames | 16 snímků");
}

// Palette chunks read by their packets are counted, once a file.
TEST(PassedOverLines, PaletteChunksWithTheirSizeUnset) {
  test::FlicLayout layout;
  layout.width = layout.height = 2;
  layout.frames = {{test::DistinctPalette()}, {test::DistinctPalette()}};
  const FlicAnimation flic =
      FlicAnimation::LoadFromMemory(test::WithPaletteSizesUnset(test::AssembleFlic(layout)));
  EXPECT_EQ(PassedOverLines("u.flc", flic),
            std::vector<std::string>{"u.flc: palette chunks with their size unset (0xCDCDCDCD): 2, "
                                     "each read by its colours | bloky palety s nevyplněnou "
                                     "velikostí (0xCDCDCDCD): 2, každý čten podle svých barev"});
}

// The junk's place counts the ring frames among the frame chunks: one at the
// end, or one after each direction.
TEST(PassedOverLines, IgnoredBytesAfterTheLastFrameChunkRingFramesCounted) {
  const std::pair<test::FlicSpec, std::string> cases[] = {
      {UnitFlic(8, 6, 8, true), "9"},
      {Civ3UnitFlic(8, 6, 8, 2), "24"},
  };
  for (const auto& [spec, chunk] : cases) {
    const FlicAnimation flic = FlicAnimation::LoadFromMemory(
        test::WithDeclaredSize(test::WithTail(test::EncodeFlic(spec), {0, 0, 0}), 0));
    ASSERT_TRUE(flic.HadRingFrame());
    EXPECT_EQ(PassedOverLines("u.flc", flic),
              std::vector<std::string>{"u.flc: ignored 3 bytes after frame chunk " + chunk +
                                       ", which are no frame | ignorováno 3 B za blokem snímku " +
                                       chunk + ", nejsou snímkem"});
  }
}

// A file with Civilization III's fields for directions x per_direction
// frames, holding `chunks` frame chunks of the figure.
FlicAnimation Civ3File(int directions, int per_direction, int chunks) {
  test::FlicSpec spec = UnitFlic(8, 6, chunks);
  spec.civ3 = test::Civ3Header{};
  spec.civ3->directions = static_cast<std::uint16_t>(directions);
  spec.civ3->frames_per_direction = static_cast<std::uint16_t>(per_direction);
  return FlicAnimation::LoadFromMemory(test::EncodeFlic(spec));
}

TEST(RingFramesKeptLine, SaysWhyEveryFrameIsKept) {
  EXPECT_EQ(RingFramesKeptLine("u.flc", Civ3File(8, 5, 47)),
            "u.flc: its header gives 8 directions of 5 frames, but the file holds 47 frames, "
            "neither 40 nor 48 (with a ring frame after each direction); every frame kept | "
            "hlavička udává 8 směrů po 5 snímcích, soubor ale má 47 snímků, ani 40, ani 48 (se "
            "závěrečným snímkem smyčky za každým směrem); ponechány všechny snímky");
  // Directions x frames, and that with a ring frame after each, whatever the
  // ring frames show: nothing to say.
  EXPECT_FALSE(RingFramesKeptLine("u.flc", Civ3File(8, 5, 40)));
  EXPECT_FALSE(RingFramesKeptLine("u.flc", Civ3File(2, 2, 6)));
  EXPECT_FALSE(RingFramesKeptLine(
      "u.flc", FlicAnimation::LoadFromMemory(test::EncodeFlic(UnitFlic(8, 6, 47)))));
}

// The counts' words at their edges: 1 direction and frame, 2 and 4, 5.
TEST(RingFramesKeptLine, CountWordsAtTheirEdges) {
  const struct {
    FlicAnimation flic;
    const char* english;
    const char* czech;
  } cases[] = {
      {Civ3File(1, 1, 3), "1 direction of 1 frame, but the file holds 3 frames",
       "1 směr po 1 snímku, soubor ale má 3 snímky"},
      {Civ3File(4, 2, 1), "4 directions of 2 frames, but the file holds 1 frame",
       "4 směry po 2 snímcích, soubor ale má 1 snímek"},
      {Civ3File(5, 1, 4), "5 directions of 1 frame, but", "5 směrů po 1 snímku"},
  };
  for (const auto& c : cases) {
    const std::string line = RingFramesKeptLine("u.flc", c.flic).value_or("");
    EXPECT_NE(line.find(c.english), std::string::npos) << line;
    EXPECT_NE(line.find(c.czech), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace orlanvex
