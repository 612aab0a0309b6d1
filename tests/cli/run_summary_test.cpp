// The command line's warning for frames that fill no direction block, at the
// counts where it starts and stops.
#include "cli/run_summary.h"

#include <gtest/gtest.h>

namespace orlanvex::cli {
namespace {

RunReport OneSlot(std::size_t frames, ConvertStatus status = ConvertStatus::kConverted) {
  RunReport report;
  SlotReport slot;
  slot.slot = 1;
  slot.source_path = "walk.flc";
  slot.result.status = status;
  slot.result.frame_count = frames;
  report.converted.push_back(slot);
  return report;
}

TEST(ShortAnimationWarnings, AtTheEdgesOfEightAndItsMultiples) {
  const std::pair<std::size_t, std::string> cases[] = {
      {1,
       "walk.flc: 1 frames, fewer than 8: no sprite written | walk.flc: snímků 1, méně než 8: "
       "žádný sprite nezapsán"},
      {7,
       "walk.flc: 7 frames, fewer than 8: no sprite written | walk.flc: snímků 7, méně než 8: "
       "žádný sprite nezapsán"},
      {8, ""},
      {9,
       "walk.flc: 9 frames, not a multiple of 8: the last 1 left out | walk.flc: snímků 9, "
       "není násobek 8: vynechány poslední 1"},
      {15,
       "walk.flc: 15 frames, not a multiple of 8: the last 7 left out | walk.flc: snímků 15, "
       "není násobek 8: vynechány poslední 7"},
      {16, ""},
  };
  for (const auto& [frames, warning] : cases) {
    const std::vector<std::string> lines = ShortAnimationWarnings(OneSlot(frames).converted);
    EXPECT_EQ(lines, warning.empty() ? std::vector<std::string>{} : std::vector{warning}) << frames;
  }
  // A failed slot has said why in the log already.
  EXPECT_TRUE(ShortAnimationWarnings(OneSlot(7, ConvertStatus::kFailed).converted).empty());
}

}  // namespace
}  // namespace orlanvex::cli
