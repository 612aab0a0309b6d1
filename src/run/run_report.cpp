/*
 * Works out what a run's reports mean: which slots failed and why, which warnings a unit earned,
 * how many sprites were written. The answers are computed anew from the report's fields at each
 * call, so they hold only for what has been filled in by then. WarningsOf makes the warnings with
 * their kinds and WarningTexts reduces them to their texts, so both give the same ones in the same
 * order. Sprite counts add up from slot to unit to run.
 */
#include "run/run_report.h"

#include <algorithm>
#include <optional>

#include "convert/block_schedule.h"
#include "run/run_summary.h"

namespace orlanvex {

namespace {

// Said after the run as well as during it: sprites that may be wrong are
// worth a second look before they ship.
std::string FramesUncheckedWarning(const std::string& file) {
  return file + ": converted by ffmpeg; the built-in reader could not check its frames | " + file +
         ": převedeno přes ffmpeg; vestavěný převodník nemohl zkontrolovat jeho snímky";
}

// The file is read: sharing files between unit folders is common. Said all
// the same, because a pack that leans on files beyond it is not whole.
std::string OutsideWarning(const SlotReport& slot, const std::string& ini) {
  const std::string& file = slot.filled.file;
  return file + ": named by " + slot.filled.key + " in " + ini + ", lies outside " +
         slot.filled.outside + "; read all the same | " + file + ": klíč " + slot.filled.key +
         " v " + ini + ", leží mimo " + slot.filled.outside + "; přesto načten";
}

}  // namespace

std::string_view SlotSourceName(SlotSource source) {
  switch (source) {
    case SlotSource::kSlotOption:
      return "option";
    case SlotSource::kNameRule:
      return "name";
    case SlotSource::kIniKey:
      return "ini";
    case SlotSource::kGivenFile:
      break;
  }
  return "file";
}

std::vector<std::string> SlotFailureReason(const SlotReport& slot) {
  if (slot.result.status == ConvertStatus::kConverted) return {};
  std::vector<std::string> reason;
  for (const std::string& line : slot.log) {
    if (line != kFileErrorLine) reason.push_back(line);
  }
  // When kFileErrorLine was all the log held, the log is given whole, so that a failed slot with a
  // log still has a reason to show.
  return reason.empty() ? slot.log : reason;
}

std::string_view WarningKindName(WarningKind kind) {
  switch (kind) {
    case WarningKind::kNoSprite:
      return "no_sprite";
    case WarningKind::kFramesLeftOut:
      return "frames_left_out";
    case WarningKind::kFramesUnchecked:
      return "frames_unchecked";
    case WarningKind::kRingFramesKept:
      return "ring_frames_kept";
    case WarningKind::kOutsidePack:
      return "outside_pack";
    case WarningKind::kOneDirection:
      return "one_direction";
    case WarningKind::kSkippedFile:
      break;
  }
  return "skipped_file";
}

// Skipped files come first, then the slots in report order; one slot may add several warnings, in
// the order of the checks below.
std::vector<UnitWarning> WarningsOf(const UnitReport& unit) {
  std::vector<UnitWarning> warnings;
  for (const std::string& file : unit.unit.skipped_files) {
    warnings.push_back(
        {WarningKind::kSkippedFile, file, file + ": its name fits no slot; skipped"});
  }
  for (const SlotReport& slot : unit.converted) {
    // Checked whatever the slot's status, unlike the last three checks, so a slot that failed
    // still has its outside file named.
    if (!slot.filled.outside.empty()) {
      warnings.push_back(
          {WarningKind::kOutsidePack, slot.filled.file, OutsideWarning(slot, unit.unit.ini)});
    }
    if (const std::optional<std::string> short_one = ShortAnimationWarning(slot)) {
      // Fewer frames than direction blocks cannot give each block one: with five blocks, 4 frames
      // make it kNoSprite, while 7, if warned of at all, make it kFramesLeftOut.
      const bool none = slot.result.frame_count < kDirectionBlocks;
      warnings.push_back({none ? WarningKind::kNoSprite : WarningKind::kFramesLeftOut,
                          slot.filled.file, *short_one});
    }
    // The text says the file was converted, so a slot with any other status must not get it.
    if (slot.result.status == ConvertStatus::kConverted && slot.result.frames_unchecked) {
      warnings.push_back({WarningKind::kFramesUnchecked, slot.filled.file,
                          FramesUncheckedWarning(slot.filled.file)});
    }
    // The field holds the warning's text itself; empty means there is nothing to warn of.
    if (slot.result.status == ConvertStatus::kConverted && !slot.result.ring_frames_kept.empty()) {
      warnings.push_back(
          {WarningKind::kRingFramesKept, slot.filled.file, slot.result.ring_frames_kept});
    }
    if (slot.result.status == ConvertStatus::kConverted && !slot.result.one_direction.empty()) {
      warnings.push_back({WarningKind::kOneDirection, slot.filled.file, slot.result.one_direction});
    }
  }
  return warnings;
}

std::vector<std::string> WarningTexts(const UnitReport& unit) {
  std::vector<std::string> texts;
  for (UnitWarning& warning : WarningsOf(unit)) texts.push_back(std::move(warning.text));
  return texts;
}

std::size_t UnitReport::SpritesWritten() const {
  std::size_t count = 0;
  for (const SlotReport& slot : converted) count += slot.sprites_written;
  return count;
}

bool SlotFailed(const SlotReport& slot) {
  // A converted slot without sprites counts as failed too, though SlotFailureReason, which goes by
  // the status alone, gives no reason for it.
  return slot.result.status == ConvertStatus::kFailed || slot.sprites_written == 0;
}

bool UnitReport::SlotFailed() const {
  // The lambda needs the qualified name: inside this member, plain SlotFailed would find the
  // member itself, which takes no argument. A unit with no converted slots gives false.
  return std::any_of(converted.begin(), converted.end(),
                     [](const SlotReport& slot) { return orlanvex::SlotFailed(slot); });
}

bool UnitReport::IndexWritten() const {
  // A failed slot does not keep liste.txt from being written; a unit that failed as a whole, or
  // was not converted, has none from this run.
  return result == UnitResult::kDone || result == UnitResult::kSlotFailed;
}

std::size_t RunReport::SpritesWritten() const {
  std::size_t count = 0;
  for (const UnitReport& unit : units) count += unit.SpritesWritten();
  return count;
}

}  // namespace orlanvex
