// The command line's exit status of a run that ran, single or pack: the
// number for the run's verdict.
#pragma once

#include "run/run_verdict.h"

namespace orlanvex::cli {

// 0 every unit done; 1 a unit failed or had a failed slot; 2 a single run
// refused for its slot files; 3 an error stopped it; 128 + the signal that
// interrupted it.
int ExitStatusOf(const RunVerdict& verdict);

}  // namespace orlanvex::cli
