// The one run behind every front end: a list of units converted with one set
// of options, all their slots spread over one worker pool. Each unit gets
// exactly the sprites and liste.txt a run over its files alone on one worker
// gives; a unit that fails does not stop the others.
#pragma once

#include <vector>

#include "convert/slot_job.h"
#include "run/run_host.h"
#include "run/run_report.h"
#include "run/unit.h"
#include "run/work_budget.h"

namespace orlanvex {

// How the run's own lines read. A single run names no unit: it opens with
// "Converting ..." and closes with Done or Error and the elapsed time, as
// the window always has. A pack heads each unit with its name, the files it
// skipped and its errors.
enum class RunNarration { kOneUnit, kPack };

struct RunOptions {
  // converter_path: the ffmpeg found, empty when none may start;
  // temp_folder: each worker gets a folder of its own inside it.
  ConvertSetup convert;
  bool gif_copy = false;
  bool near_black = true;
  bool remove_stale_sprites = false;  // the command line's --clean
  int jobs = 1;                       // workers; fewer when there are fewer slots
  // --jobs as threads of work in all, shared with the host's own work in
  // UnitDone, which a turn of it covers; none: the run's own, of jobs.
  WorkBudget* budget = nullptr;
  RunNarration narration = RunNarration::kOneUnit;
  bool keep_preview = false;  // hand each slot's last sprite to SlotDone
  // Each slot's report holds its sprites in palette indices until its unit's
  // UnitDone has returned, for a sheet drawn then (SlotReport::sprites).
  bool keep_sprites = false;
  // Each unit's files are written aside and become its own only once it is
  // over (unit_staging.h): a stopped run, or a unit that fails, leaves the
  // unit's export folder as it found it. The packs of both front ends.
  bool staged_units = false;
};

// "<file>: its name fits no slot; skipped | ...": a unit's file left out.
std::string SkippedFileLine(const std::string& file);

// "Walk: <file> (INI key RUN | ...)": which file fills the slot, and why,
// as the log says it of a pack's every slot and of an INI's slot in any run,
// since neither was given by hand.
std::string SlotSourceLine(const UnitSlot& slot);

// Converts every unit. An interrupt (RunCancelled from the host's pump) stops
// every worker and ends the run with the report so far; any other error is
// its unit's alone, named in the unit's errors.
RunReport ConvertUnits(RunHost& host, const std::vector<Unit>& units, const RunOptions& options);

}  // namespace orlanvex
