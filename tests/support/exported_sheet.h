// The report of a unit that orlanvex-cli exported in another process, as far
// as its sheet reads it: the tests know its slots, and its liste.txt gives
// each slot's index lines.
#pragma once

#include <string>
#include <vector>

#include "run/run_report.h"

namespace orlanvex::test {

// slots in table order (support/slot_reports.h), their index lines left
// empty: each gets the lines of export_dir's liste.txt that name its sprites.
UnitReport ExportedUnitReport(const std::string& export_dir, std::vector<SlotReport> slots);

}  // namespace orlanvex::test
