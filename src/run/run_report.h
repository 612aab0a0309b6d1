// What a run gave, as values the front ends report from: per unit its slots
// and their results, the sprites an earlier run left, its errors and its
// result; per run, whether it was stopped.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "convert/slot_job.h"
#include "run/unit.h"

namespace orlanvex {

// One filled slot and what its conversion gave.
struct SlotReport {
  int slot = 0;  // 1..13
  std::string source_path;
  SlotSource source = SlotSource::kGivenFile;
  ConvertResult result;
};

enum class UnitResult {
  kDone,          // every slot gave sprites, liste.txt written
  kSlotFailed,    // a slot failed or gave no sprite; liste.txt written
  kFailed,        // the unit could not be converted (its errors say why); its liste.txt kept
  kNotConverted,  // the run was stopped before the unit was done; its liste.txt kept
};

struct UnitReport {
  std::string name;                        // as the unit's
  std::string folder;                      // as the unit's
  std::string export_dir;                  // where its sprites and liste.txt go
  std::vector<SlotReport> converted;       // its slots, in table order
  std::vector<std::string> skipped_files;  // files whose names fit no slot
  std::vector<std::string> errors;         // each names its file and the reason
  std::vector<std::string> stale_sprites;  // sprite files there that this run did not write
  std::size_t removed_sprites = 0;         // of those, removed before liste.txt was saved
  UnitResult result = UnitResult::kNotConverted;

  std::size_t SpritesWritten() const;
  // A slot failed in a reported way (the log says why).
  bool SlotFailed() const;
  // A slot gave no sprite at all (it failed, or had fewer than 8 frames).
  bool SlotWithoutSprites() const;
  // liste.txt was saved: the unit ran to its end.
  bool IndexWritten() const;
};

struct RunReport {
  std::vector<UnitReport> units;  // in the order of the units given
  bool cancelled = false;         // an interrupt or Stop ended the run
  std::string cancel_reason;
  bool converter_missing = false;  // ffmpeg was chosen and not found: nothing was done

  std::size_t SpritesWritten() const;
};

}  // namespace orlanvex
