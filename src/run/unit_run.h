// The one run behind every front end: a list of units converted with one set
// of options, all their slots spread over one worker pool. Each unit gets
// exactly the sprites and liste.txt a run over its files alone on one worker
// gives; a unit that fails does not stop the others.
#pragma once

#include <vector>

#include "run/run_host.h"
#include "run/run_report.h"
#include "run/run_request.h"
#include "run/unit.h"

namespace orlanvex {

// "<file>: its name fits no slot; skipped | ...": a unit's file left out.
std::string SkippedFileLine(const std::string& file);

// "Walk: <file> (INI key RUN | ...)": which file fills the slot, and why,
// as the log says it of a pack's every slot and of an INI's slot in any run,
// since neither was given by hand.
std::string SlotSourceLine(const UnitSlot& slot);

// Converts every unit of the request. A single run's unit whose slot files
// cannot all be converted refuses the run before anything is told or
// written. The converter is looked for once: ffmpeg chosen and not found is
// said once and touches no unit. ffmpeg's temporary GIFs go to a private
// folder of this run's own, removed at its end; where none can be made, a
// run that chose ffmpeg raises the reason, and auto goes on with the
// built-in converter alone, saying so through the host's Notice. The export
// root (a single run's: its unit's folder) is then held for the run
// (export_lock.h): one that cannot be made or written, is a link, or is held
// by another run raises before the first unit, having written nothing.
// An interrupt (RunCancelled from the host's pump) stops every worker and
// ends the run with the report so far; any other error is its unit's alone,
// named in the unit's errors.
RunReport ConvertUnits(RunHost& host, const RunRequest& request);

}  // namespace orlanvex
