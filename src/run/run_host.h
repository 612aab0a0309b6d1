// RunHost: what a run tells whoever shows it (the window, the command line, a
// test's recording fake). Every call comes on the thread that called
// ConvertUnits, in the order of the units and of their slots, whatever order
// the workers finish in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "image/surface32.h"
#include "run/run_report.h"

namespace orlanvex {

// What a slot showed while it converted, handed over once it is done.
struct SlotShown {
  std::optional<Surface32> sprite;  // its last sprite, when the run keeps one for a preview
  // Where its sprite files are until the unit is over: the unit's staging
  // folder, whose files then move, unchanged, to the unit's export folder.
  std::string written_folder;
};

class RunHost {
 public:
  virtual ~RunHost() = default;

  // A line for the log; text may hold line breaks of its own.
  virtual void AppendLog(const std::string& text) = 0;
  // A line about the run itself rather than its units (the converter it
  // goes on without), before any unit's.
  virtual void Notice(const std::string& text) { AppendLog(text); }

  // The unit's turn: nothing of it is in the log yet. Its errors hold what
  // was found wrong before any work; it then converts nothing.
  virtual void UnitReached(std::size_t /*unit*/, const UnitReport& /*report*/) {}
  // The slot's log lines come next.
  virtual void SlotReached(std::size_t /*unit*/, int /*slot*/) {}
  // The slot is converted, its sprite files written.
  virtual void SlotDone(std::size_t /*unit*/, const SlotReport& /*slot*/,
                        const SlotShown& /*shown*/) {}
  // The unit is over: its liste.txt saved, or its errors say why not.
  virtual void UnitDone(std::size_t /*unit*/, const UnitReport& /*report*/) {}

  // The run's one measure of work: blocks_done of blocks_total direction
  // blocks (five per slot) are done, whatever the run; each view scales it to
  // its bar. unit names the unit now in the log. At least every poll interval.
  virtual void ShowProgress(std::size_t /*blocks_done*/, std::size_t /*blocks_total*/,
                            const std::string& /*unit*/) {}
  // May raise RunCancelled, which stops the run.
  virtual void PumpEvents() = 0;
};

}  // namespace orlanvex
