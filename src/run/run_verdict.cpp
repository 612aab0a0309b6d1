#include "run/run_verdict.h"

#include <algorithm>

namespace orlanvex {

namespace {

RunExit ExitOf(const RunReport& report, bool all_done) {
  if (report.refused) return RunExit::kRefused;
  if (!report.stopped_by.empty()) return RunExit::kError;
  if (report.cancelled) return RunExit::kCancelled;
  if (report.converter_missing) return RunExit::kFailed;
  // A pack's unit errors are its unit's alone; a single run has no other unit.
  const bool unit_error = std::any_of(report.units.begin(), report.units.end(),
                                      [](const UnitReport& unit) { return !unit.errors.empty(); });
  if (!report.pack && unit_error) return RunExit::kError;
  return all_done ? RunExit::kDone : RunExit::kFailed;
}

}  // namespace

// A single run stopped, or ended by its error, leaves its bar where it was;
// a stopped pack's bar shows that its units are not all done.
RunVerdict VerdictOf(const RunReport& report) {
  RunVerdict verdict;
  verdict.all_done =
      std::all_of(report.units.begin(), report.units.end(),
                  [](const UnitReport& unit) { return unit.result == UnitResult::kDone; });
  verdict.exit = ExitOf(report, verdict.all_done);
  switch (verdict.exit) {
    case RunExit::kRefused:
    case RunExit::kError:
      break;
    case RunExit::kCancelled:
      verdict.bar_error = report.pack;
      break;
    case RunExit::kDone:
    case RunExit::kFailed:
      verdict.bar_to_end = true;
      verdict.bar_error = !verdict.all_done;
      break;
  }
  return verdict;
}

}  // namespace orlanvex
