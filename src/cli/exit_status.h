// The command line's exit status of a run that ran, single or pack, from its report.
#pragma once

#include "run/run_report.h"

namespace orlanvex::cli {

// 0 every unit done; 1 when a unit failed or had a failed or empty slot.
int ExitStatusOf(const RunReport& report);

}  // namespace orlanvex::cli
