/*
 * Folds the units' results into one exit status; a single unit short of kDone makes it
 * kExitRunFailed.
 */
#include "cli/exit_status.h"

#include <algorithm>

#include "cli/cli_options.h"

namespace orlanvex::cli {

int ExitStatusOf(const RunReport& report) {
  const bool all_done =
      std::all_of(report.units.begin(), report.units.end(),
                  [](const UnitReport& unit) { return unit.result == UnitResult::kDone; });
  return all_done ? kExitDone : kExitRunFailed;
}

}  // namespace orlanvex::cli
