// What the command line says after the run, from the run's report: a warning
// for each animation that lost frames, the sprites an earlier run left, the
// closing summary, and the exit status.
#pragma once

#include <string>
#include <vector>

#include "run/conversion_run.h"

namespace orlanvex::cli {

// One line per converted slot whose frame count is under 8 or no multiple
// of 8, naming its file, the count and what was left out.
std::vector<std::string> ShortAnimationWarnings(const std::vector<SlotReport>& slots);

// The stale sprites removed or left, when there are any, then the sprites
// written and the export folder's full path. Nothing when the run never
// reached the export folder.
std::vector<std::string> ClosingLines(const RunReport& report);

// 0 done; 1 when a slot failed or gave no sprite, or the converter is missing.
int ExitStatusOf(const RunReport& report);

}  // namespace orlanvex::cli
