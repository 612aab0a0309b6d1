// The verdict on a run that has ended, for every front end: how it ended
// (the command line's exit status), whether every unit is done, and how the
// bar ends. One rule each, read from the report; the front ends show them.
#pragma once

#include "run/run_report.h"

namespace orlanvex {

enum class RunExit {
  kDone,       // every unit done
  kFailed,     // a unit failed or had a failed slot, or ffmpeg was chosen and not found
  kRefused,    // a single run's slot files could not all be converted: nothing was done
  kError,      // an error stopped a single run's unit (its errors, as the run's error),
               // or any run before its first unit (the report's stopped_by)
  kCancelled,  // an interrupt or Stop ended the run
};

struct RunVerdict {
  RunExit exit = RunExit::kDone;
  bool all_done = false;    // every unit's result is done
  bool bar_to_end = false;  // the bar moves to its end
  bool bar_error = false;   // the bar takes its error look
};

RunVerdict VerdictOf(const RunReport& report);

}  // namespace orlanvex
