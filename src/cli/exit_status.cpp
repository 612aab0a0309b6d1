#include "cli/exit_status.h"

#include "cli/cli_options.h"

namespace orlanvex::cli {

int ExitStatusOf(const RunReport& report) {
  if (report.outcome != RunOutcome::kDone || report.SlotWithoutSprites()) return kExitRunFailed;
  return kExitDone;
}

}  // namespace orlanvex::cli
