// What a front end says after a unit pack: a table of the units (unit |
// slots | sprites | warnings | result) with a line of totals, the command
// line's and the window's alike.
#pragma once

#include <string>
#include <vector>

#include "run/run_report.h"

namespace orlanvex {

// "done", "failed slot", ... with the Czech after " | ".
std::string UnitResultText(UnitResult result);

// The table, its header first and the totals last, columns padded to line up.
std::vector<std::string> PackSummaryLines(const RunReport& report);

}  // namespace orlanvex
