// What a run says after its last slot: the warning for frames that fill no
// direction block, at the counts where it starts and stops, and the closing
// lines each front end words its stale-sprite hint in.
#include "run/run_summary.h"

#include "run/run_report.h"

#include <gtest/gtest.h>

namespace orlanvex {
namespace {

UnitReport OneSlot(std::size_t frames, ConvertStatus status = ConvertStatus::kConverted) {
  UnitReport report;
  SlotReport slot;
  slot.filled.slot = 1;
  slot.filled.file = "walk.flc";
  slot.result.status = status;
  slot.result.frame_count = frames;
  report.converted.push_back(slot);
  return report;
}

TEST(UnitWarnings, ShortAnimationsAtTheEdgesOfEightAndItsMultiples) {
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
    const std::vector<std::string> lines = WarningTexts(OneSlot(frames));
    EXPECT_EQ(lines, warning.empty() ? std::vector<std::string>{} : std::vector{warning}) << frames;
  }
  // A failed slot has said why in the log already.
  EXPECT_TRUE(WarningTexts(OneSlot(7, ConvertStatus::kFailed)).empty());
}

// The command line points at --clean; the window, which has no such option,
// says why they matter and what to do.
TEST(ClosingLines, StaleSpritesThenTheSummaryInEachFrontEndsWords) {
  UnitReport report = OneSlot(8);
  report.unit.export_dir = "/units/Export";
  report.converted[0].result.sprite_files = {"0_0.bmp", "1_0.bmp", "2_0.bmp", "3_0.bmp", "4_0.bmp"};
  report.converted[0].sprites_written = 5;
  report.stale_sprites = {"0_1.bmp", "4_1.bmp"};
  const std::string summary =
      "Sprites written: 5 in /units/Export | Zapsané sprity: 5 v /units/Export";
  EXPECT_EQ(ClosingLines(report, StaleSpriteHint::kCleanOption),
            (std::vector<std::string>{"Stale sprites left from an earlier run: 2 (--clean removes "
                                      "them) | Zbylé staré sprity z dřívějšího běhu: 2 (--clean "
                                      "je odstraní)",
                                      summary}));
  EXPECT_EQ(ClosingLines(report, StaleSpriteHint::kRemoveBox),
            (std::vector<std::string>{"Stale sprites left from an earlier run: 2 (\"Remove stale "
                                      "sprites\" removes them) | Zbylé staré sprity z "
                                      "dřívějšího běhu: 2 (\"Odstranit staré sprity\" je "
                                      "odstraní)",
                                      summary}));

  report.stale_sprites.clear();
  report.removed_sprites = 2;
  EXPECT_EQ(
      ClosingLines(report, StaleSpriteHint::kCleanOption),
      (std::vector<std::string>{"Stale sprites removed: 2 | Odstraněné staré sprity: 2", summary}));
  // A run that never reached its export folder has nothing to sum up.
  report.unit.export_dir.clear();
  EXPECT_TRUE(ClosingLines(report, StaleSpriteHint::kRemoveBox).empty());
}

// ffmpeg's frames that our reader could not check: a warning of their own,
// after the slot's other warning, for a slot that converted.
TEST(UnitWarnings, UncheckedFramesAfterTheSlotsOtherWarning) {
  UnitReport unit = OneSlot(9);
  unit.converted[0].result.frames_unchecked = true;
  const std::vector<UnitWarning> warnings = WarningsOf(unit);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].kind, WarningKind::kFramesLeftOut);
  EXPECT_EQ(warnings[1].kind, WarningKind::kFramesUnchecked);
  EXPECT_EQ(WarningKindName(warnings[1].kind), "frames_unchecked");
  EXPECT_EQ(warnings[1].file, "walk.flc");
  EXPECT_EQ(warnings[1].text,
            "walk.flc: converted by ffmpeg; the built-in reader could not check its frames | "
            "walk.flc: převedeno přes ffmpeg; vestavěný převodník nemohl zkontrolovat jeho snímky");
  unit.converted[0].result.status = ConvertStatus::kFailed;
  EXPECT_TRUE(WarningsOf(unit).empty()) << "a failed slot has said why in the log";
}

// Ring frames kept: the converter's line is the warning, for a slot that converted.
TEST(UnitWarnings, RingFramesKeptAfterTheSlotsOtherWarning) {
  UnitReport unit = OneSlot(9);
  const std::string line = "walk.flc: its header gives 8 directions of 1 frame, but ...";
  unit.converted[0].result.ring_frames_kept = line;
  const std::vector<UnitWarning> warnings = WarningsOf(unit);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].kind, WarningKind::kFramesLeftOut);
  EXPECT_EQ(warnings[1].kind, WarningKind::kRingFramesKept);
  EXPECT_EQ(WarningKindName(warnings[1].kind), "ring_frames_kept");
  EXPECT_EQ(warnings[1].file, "walk.flc");
  EXPECT_EQ(warnings[1].text, line);
  unit.converted[0].result.status = ConvertStatus::kFailed;
  EXPECT_TRUE(WarningsOf(unit).empty());
}

}  // namespace
}  // namespace orlanvex
