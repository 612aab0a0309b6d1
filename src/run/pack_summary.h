// What a front end says after a unit pack, the command line and the window
// alike: a table of the units (unit | slots from | slots | sprites | warnings
// | result) with a line of totals; "slots from" names the unit's INI, or says
// its files' names filled them.
#pragma once

#include <string>
#include <vector>

#include "run/run_report.h"
#include "run/run_summary.h"

namespace orlanvex {

// "done", "failed slot", ... with the Czech after " | ".
std::string UnitResultText(UnitResult result);

// Where a unit's slots came from: the file name of its INI, or, when ini is
// empty, that its files' names filled them.
std::string SlotsFromText(const std::string& ini);

// The table, its header first and the totals last, columns padded to line up.
std::vector<std::string> PackSummaryLines(const RunReport& report);

// Every unit's warnings, in unit order, each led by the unit's name: what a
// front end says after a pack, before its table.
std::vector<std::string> PackWarningLines(const RunReport& report);

// One line per unit that failed or has a failed slot: its name, its result
// and every reason, each once ("broken: failed | chyba: broken/walk.flc: ...").
std::vector<std::string> FailedUnitLines(const RunReport& report);

// The table's totals as one line of words, for a log in a proportional font
// where the table's columns do not line up: "Total: 2 of 4 units done,
// slots: 6, sprites: 35, warnings: 1 | ...".
std::string PackTotalsLine(const RunReport& report);

// Every unit's stale sprites, removed or left, each line led by the unit's
// name, hint saying how to be rid of those left.
std::vector<std::string> PackStaleLines(const RunReport& report, StaleSpriteHint hint);

}  // namespace orlanvex
