/*
 * Maps a run's verdict to a fixed exit status, or for a cancelled run to one built from the noted
 * signal.
 */
#include "cli/exit_status.h"

#include "cli/cli_options.h"
#include "cli/interrupt.h"

namespace orlanvex::cli {

int ExitStatusOf(const RunVerdict& verdict) {
  switch (verdict.exit) {
    case RunExit::kDone:
      return kExitDone;
    case RunExit::kFailed:
      return kExitRunFailed;
    case RunExit::kRefused:
      return kExitUsage;
    case RunExit::kError:
      return kExitError;
    case RunExit::kCancelled:
      break;
  }
  // Reached by the break above: SIGINT (2) gives 130.
  return 128 + PendingInterrupt();
}

}  // namespace orlanvex::cli
