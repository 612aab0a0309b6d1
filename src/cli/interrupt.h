// SIGINT and SIGTERM during a run: the handlers only note the signal; the
// host's event pump turns it into RunCancelled, which stops the converter and
// unwinds the run like any other error.
#pragma once

namespace orlanvex::cli {

void InstallInterruptHandlers();

// The signal that came (SIGINT or SIGTERM), or 0.
int PendingInterrupt();

}  // namespace orlanvex::cli
