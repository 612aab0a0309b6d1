// What the report derives from a unit's results: the kind of each warning at
// the frame counts where it changes, and the reason a failed slot gives.
#include "run/run_report.h"

#include <gtest/gtest.h>

#include <optional>

namespace orlanvex {
namespace {

// Every report names slot 1 and walk.flc, so the expected texts below can spell that file out; a
// test varies only the frame count, status and log.
SlotReport Slot(std::size_t frames, ConvertStatus status, std::vector<std::string> log = {}) {
  SlotReport slot;
  slot.filled.slot = 1;
  slot.filled.file = "walk.flc";
  slot.result.status = status;
  slot.result.frame_count = frames;
  slot.log = std::move(log);
  return slot;
}

TEST(WarningsOf, KindAtTheEdgesOfEight) {
  // Counts sit on both sides of each change: 0 and 7 fall short of eight, 8 and 16 divide by it
  // evenly and give no warning, 9 and 15 leave 1 and 7 frames over.
  const std::pair<std::size_t, std::optional<WarningKind>> cases[] = {
      {0, WarningKind::kNoSprite},      {7, WarningKind::kNoSprite},       {8, std::nullopt},
      {9, WarningKind::kFramesLeftOut}, {15, WarningKind::kFramesLeftOut}, {16, std::nullopt}};
  for (const auto& [frames, kind] : cases) {
    UnitReport unit;
    unit.converted.push_back(Slot(frames, ConvertStatus::kConverted));
    const std::vector<UnitWarning> warnings = WarningsOf(unit);
    // An assertion that ends the test here, since warnings[0] below would read past an empty
    // vector.
    ASSERT_EQ(warnings.size(), kind ? 1u : 0u) << frames;
    if (!kind) continue;
    EXPECT_EQ(warnings[0].kind, *kind) << frames;
    EXPECT_EQ(warnings[0].file, "walk.flc");
    // Only the start is compared, so the wording after the count can change without breaking this.
    EXPECT_TRUE(warnings[0].text.starts_with("walk.flc: " + std::to_string(frames) + " frames"));
  }
}

// A failed slot's failure is its reason, not a warning; skipped files come first.
TEST(WarningsOf, SkippedFilesFirstAndNoneForAFailedSlot) {
  UnitReport unit;
  unit.unit.skipped_files = {"readme.flc"};
  // With 0 frames this slot would count as kNoSprite had it converted, so a total of two warnings
  // shows that its status keeps it out.
  unit.converted.push_back(Slot(0, ConvertStatus::kFailed));
  unit.converted.push_back(Slot(4, ConvertStatus::kConverted));
  const std::vector<UnitWarning> warnings = WarningsOf(unit);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].kind, WarningKind::kSkippedFile);
  EXPECT_EQ(warnings[0].file, "readme.flc");
  EXPECT_EQ(warnings[0].text, "readme.flc: its name fits no slot; skipped");
  EXPECT_EQ(WarningKindName(warnings[0].kind), "skipped_file");
  EXPECT_EQ(WarningKindName(warnings[1].kind), "no_sprite");
  // No slot above leaves frames over, so this name is checked directly.
  EXPECT_EQ(WarningKindName(WarningKind::kFramesLeftOut), "frames_left_out");
}

TEST(SlotFailureReason, TheLogButTheGenericLineUnlessItIsAll) {
  using Lines = std::vector<std::string>;
  const std::string why = "walk.flc: Invalid data found when processing input";
  // A converted slot's log line is no reason; kFileErrorLine is dropped beside a more telling line
  // but kept when alone, and an empty log gives an empty list.
  const std::pair<SlotReport, Lines> cases[] = {
      {Slot(16, ConvertStatus::kConverted, {"walk.flc: 16 frames | 16 snímků"}), {}},
      {Slot(0, ConvertStatus::kFailed, {why, kFileErrorLine}), {why}},
      {Slot(0, ConvertStatus::kFailed, {kFileErrorLine}), {kFileErrorLine}},
      {Slot(0, ConvertStatus::kFailed, {}), {}},
  };
  for (const auto& [slot, reason] : cases) EXPECT_EQ(SlotFailureReason(slot), reason);
}

}  // namespace
}  // namespace orlanvex
