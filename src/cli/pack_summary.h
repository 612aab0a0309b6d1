// What the command line says after a unit pack: a table of the units (unit |
// slots | sprites | warnings | result) with a line of totals, each unit's
// warnings.
#pragma once

#include <string>
#include <vector>

#include "run/run_report.h"

namespace orlanvex::cli {

// The texts of the unit's warnings (WarningsOf), as the table counts them.
std::vector<std::string> UnitWarnings(const UnitReport& unit);

// "done", "failed slot", ... with the Czech after " | ".
std::string UnitResultText(UnitResult result);

// The table, its header first and the totals last, columns padded to line up.
std::vector<std::string> PackSummaryLines(const RunReport& report);

}  // namespace orlanvex::cli
