// The command line's exit status of a single run, from the run's report.
#pragma once

#include "run/conversion_run.h"

namespace orlanvex::cli {

// 0 done; 1 when a slot failed or gave no sprite, or the converter is missing.
int ExitStatusOf(const RunReport& report);

}  // namespace orlanvex::cli
