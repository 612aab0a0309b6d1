// The pack run: every unit of a unit pack converted into its own folder under
// one export root, all units' slots spread over one worker pool. Each unit
// gets exactly the sprites and liste.txt a run over its files alone gives;
// a unit that fails does not stop the others.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "convert/convert.h"
#include "run/conversion_run.h"
#include "run/unit_pack.h"

namespace orlanvex {

// What the pack run needs of the front end. Every call comes on the thread
// that called RunPack.
class PackHost {
 public:
  virtual ~PackHost() = default;
  virtual void AppendLog(const std::string& text) = 0;
  // blocks_done of blocks_total direction blocks (five per slot) are done;
  // unit names the unit now being finished.
  virtual void ShowPackProgress(std::size_t blocks_done, std::size_t blocks_total,
                                const std::string& unit) = 0;
  // May raise RunCancelled, which stops the pack.
  virtual void PumpEvents() = 0;
};

struct PackEnvironment {
  std::string export_root;  // the units' folders go under it
  ConvertSetup convert;
  bool gif_copy = false;
  bool near_black = true;
  bool remove_stale_sprites = false;
  int jobs = 1;
};

enum class UnitResult {
  kDone,          // every slot gave sprites, liste.txt written
  kSlotFailed,    // a slot failed or gave no sprite; liste.txt written
  kFailed,        // the unit could not be converted (its errors say why); its liste.txt kept
  kNotConverted,  // the pack was stopped before the unit was done; its liste.txt kept
};

struct UnitReport {
  std::string name;                        // the unit's relative path, "." for the pack folder
  std::string folder;                      // the unit's folder
  std::string export_dir;                  // where its sprites and liste.txt go
  std::vector<SlotReport> converted;       // its slots, in table order
  std::vector<std::string> skipped_files;  // FLIC files whose names fit no slot
  std::vector<std::string> errors;
  std::vector<std::string> stale_sprites;  // sprite files there that this run did not write
  std::size_t removed_sprites = 0;
  UnitResult result = UnitResult::kNotConverted;

  std::size_t SpritesWritten() const;
};

struct PackReport {
  std::vector<UnitReport> units;  // in the order of the pack's units
  bool cancelled = false;         // an interrupt stopped the pack
  std::string cancel_reason;
};

// Converts every unit. An interrupt (RunCancelled from the host's pump) stops
// every worker and ends the pack with the report so far; any other error is
// its unit's alone.
PackReport RunPack(PackHost& host, const std::vector<PackUnit>& units, const PackEnvironment& env);

}  // namespace orlanvex
