/*
 * Turns finished reports into the lines a user reads, English before the bar and Czech after it.
 * ShortAnimationWarning decides whether a slot gets a line and leaves the wording to
 * ShortAnimationText; ClosingLines puts the total after whatever StaleSpriteLines gives. Nothing
 * here keeps state or changes a report.
 */
#include "run/run_summary.h"

#include "convert/block_schedule.h"

namespace orlanvex {

namespace {

// Expects a count the caller has already found short or uneven: 16 frames would read "the last 0
// left out".
std::string ShortAnimationText(const SlotReport& slot) {
  const std::size_t frames = slot.result.frame_count;
  const std::string count = std::to_string(frames);
  const std::string named = slot.filled.file + ": ";
  if (frames < kDirectionBlocks) {
    return named + count + " frames, fewer than 8: no sprite written | " + named + "snímků " +
           count + ", méně než 8: žádný sprite nezapsán";
  }
  // The remainder is what is lost: 35 frames fill 8 blocks with 4 each, and the last 3 are left
  // out.
  const std::string dropped = std::to_string(frames % kDirectionBlocks);
  return named + count + " frames, not a multiple of 8: the last " + dropped + " left out | " +
         named + "snímků " + count + ", není násobek 8: vynechány poslední " + dropped;
}

std::string StaleSpritesLine(std::size_t stale, StaleSpriteHint hint) {
  const std::string left = std::to_string(stale);
  const bool clean = hint == StaleSpriteHint::kCleanOption;
  return "Stale sprites left from an earlier run: " + left +
         (clean ? " (--clean removes them)" : " (\"Remove stale sprites\" removes them)") +
         " | Zbylé staré sprity z dřívějšího běhu: " + left +
         (clean ? " (--clean je odstraní)" : " (\"Odstranit staré sprity\" je odstraní)");
}

}  // namespace

std::optional<std::string> ShortAnimationWarning(const SlotReport& slot) {
  if (slot.result.status != ConvertStatus::kConverted)
    return std::nullopt;  // its failure is logged
  // One direction fills every block with all its frames, however many.
  if (!slot.result.one_direction.empty()) return std::nullopt;
  // Zero also divides evenly by 8, so it is excluded here and gets the "fewer than 8" text.
  if (slot.result.frame_count % kDirectionBlocks == 0 && slot.result.frame_count != 0) {
    return std::nullopt;
  }
  return ShortAnimationText(slot);
}

std::vector<std::string> StaleSpriteLines(const UnitReport& report, StaleSpriteHint hint) {
  std::vector<std::string> lines;
  if (report.removed_sprites > 0) {
    const std::string removed = std::to_string(report.removed_sprites);
    lines.push_back("Stale sprites removed: " + removed + " | Odstraněné staré sprity: " + removed);
  }
  // Independent of the line above: a report with both counts gives both lines, removed first.
  if (!report.stale_sprites.empty()) {
    lines.push_back(StaleSpritesLine(report.stale_sprites.size(), hint));
  }
  return lines;
}

std::vector<std::string> ClosingLines(const UnitReport& report, StaleSpriteHint hint) {
  // Without a folder the stale lines are dropped too, not just the total.
  if (report.unit.export_dir.empty()) return {};
  std::vector<std::string> lines = StaleSpriteLines(report, hint);
  const std::string& folder = report.unit.export_dir;
  const std::string written = std::to_string(report.SpritesWritten());
  lines.push_back("Sprites written: " + written + " in " + folder +
                  " | Zapsané sprity: " + written + " v " + folder);
  return lines;
}

}  // namespace orlanvex
