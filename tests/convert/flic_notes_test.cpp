// The frames line both converters give a slot, at the edges of the English
// singular and the three Czech forms (1 snímek, 2-4 snímky, 0 and 5+ snímků).
#include "convert/flic_notes.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"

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

}  // namespace
}  // namespace orlanvex
