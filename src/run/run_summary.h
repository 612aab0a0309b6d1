// What a run says after its last slot, from its report, for both front ends:
// a warning for each animation that lost frames, the sprites an earlier run
// left, and the closing summary of what was written where.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "run/run_report.h"

namespace orlanvex {

// How the stale-sprite line tells the user to be rid of them: the command
// line has an option that removes them, the window a check box.
enum class StaleSpriteHint {
  kCleanOption,  // "--clean removes them"
  kRemoveBox,    // "Remove stale sprites" removes them
};

// The line for a converted slot whose frame count is under 8 or no multiple
// of 8, naming its file, the count and what was left out; nothing for others.
std::optional<std::string> ShortAnimationWarning(const SlotReport& slot);

// The stale sprites removed and those left, each line when there are any.
std::vector<std::string> StaleSpriteLines(const UnitReport& report, StaleSpriteHint hint);

// The stale sprites removed or left, when there are any, then the sprites
// written and the export folder's full path. Nothing when the run never
// reached the export folder.
std::vector<std::string> ClosingLines(const UnitReport& report, StaleSpriteHint hint);

}  // namespace orlanvex
