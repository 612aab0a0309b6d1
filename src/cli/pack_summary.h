// What the command line says after a unit pack: a table of the units (unit |
// slots from | slots | sprites | warnings | result) with a line of totals;
// "slots from" names the unit's INI, or says its files' names filled them.
#pragma once

#include <string>
#include <vector>

#include "run/run_report.h"

namespace orlanvex::cli {

// "done", "failed slot", ... with the Czech after " | ".
std::string UnitResultText(UnitResult result);

// The table, its header first and the totals last, columns padded to line up.
std::vector<std::string> PackSummaryLines(const RunReport& report);

}  // namespace orlanvex::cli
