// What a run gave, as values the front ends report from: per unit its slots
// with their results and log lines, the sprites an earlier run left, its
// warnings, errors and result; per run, whether it was stopped.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "convert/slot_job.h"
#include "image/indexed_sprites.h"
#include "run/unit.h"

namespace orlanvex {

// One filled slot and what its conversion gave.
struct SlotReport {
  UnitSlot filled;  // the slot, its file and where it came from, as the unit's
  ConvertResult result;
  // The lines the slot gave the log, in order, the converter's among them
  // (repeats folded), then the text of an error that stopped it.
  std::vector<std::string> log;
  // The sprites it wrote: as many as result.sprite_files names, while the
  // report keeps their names (RunRequest::slim_finished_units).
  std::size_t sprites_written = 0;
  // Its sprites as it made them, in writing order, when the run keeps them
  // for a sheet; only until its unit is done.
  std::shared_ptr<const IndexedSprites> sprites;
};

// The one rule for a failed slot: it failed in a reported way, or gave no
// sprite at all (fewer than 8 frames). The log's Done or Error line, the
// unit's result, the exit status and the bar all follow it.
bool SlotFailed(const SlotReport& slot);

// Why a slot failed: its log lines but the generic "File error after
// conversion into GIF" line, which names neither the file nor a cause (kept
// when it is all there is). Empty for a slot that converted.
std::vector<std::string> SlotFailureReason(const SlotReport& slot);

enum class UnitResult {
  kDone,          // every slot gave sprites, liste.txt written
  kSlotFailed,    // a slot failed (SlotFailed); liste.txt written
  kFailed,        // the unit could not be converted (its errors say why); its liste.txt kept
  kNotConverted,  // the run was stopped before the unit was done; its liste.txt kept
};

struct UnitReport {
  // The unit as it was given: its name, folders, INI, slots and skipped files.
  Unit unit;
  std::vector<SlotReport> converted;       // its slots, in table order
  std::vector<std::string> errors;         // each names its file and the reason
  std::vector<std::string> stale_sprites;  // sprite files there that this run did not write
  std::size_t removed_sprites = 0;         // of those, removed before liste.txt was saved
  UnitResult result = UnitResult::kNotConverted;

  std::size_t SpritesWritten() const;
  // Some slot failed, by SlotFailed's rule.
  bool SlotFailed() const;
  // liste.txt was saved: the unit ran to its end.
  bool IndexWritten() const;
};

// What a unit's warnings are about. More kinds slot in as the run finds
// more that it goes on past.
enum class WarningKind {
  kSkippedFile,      // a file whose name fits no slot, left out
  kNoSprite,         // an animation of fewer than 8 frames: its slot wrote no sprite
  kFramesLeftOut,    // a frame count that is no multiple of 8: the last frames left out
  kFramesUnchecked,  // ffmpeg's frames, which our reader could not check against its own
  kRingFramesKept,   // a header giving directions of frames, whose frame chunks all stay frames
  kOutsidePack,      // a file the INI named outside the pack (or a lone unit's folder), read
  kOneDirection,     // a file of one direction, whose frames fill all five sprite numbers
};

struct UnitWarning {
  WarningKind kind = WarningKind::kSkippedFile;
  std::string file;  // the file it is about
  std::string text;  // as the command line says it, naming the file
};

// "skipped_file", "no_sprite", "frames_left_out", "frames_unchecked",
// "ring_frames_kept", "outside_pack", "one_direction": how the report names a kind.
std::string_view WarningKindName(WarningKind kind);

// The unit's warnings: the files skipped for their names, then its slots'
// in table order.
std::vector<UnitWarning> WarningsOf(const UnitReport& unit);
// Their texts alone, as the front ends show them after a run.
std::vector<std::string> WarningTexts(const UnitReport& unit);

struct RunReport {
  std::vector<UnitReport> units;  // in the order of the units given
  bool cancelled = false;         // an interrupt or Stop ended the run
  std::string cancel_reason;
  bool converter_missing = false;  // ffmpeg was chosen and not found: nothing was done
  bool pack = false;               // as the request's
  // A single run's slot files could not all be converted: nothing was done,
  // and the unit's errors say why, each naming its file.
  bool refused = false;
  // What stopped the run before its first unit, having written nothing: an
  // export root that cannot be made or written, is a link, or is held by
  // another run (export_lock.h). Empty when the units were reached.
  std::string stopped_by;

  std::size_t SpritesWritten() const;
};

}  // namespace orlanvex
