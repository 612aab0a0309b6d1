// The pack table's rows as values: what each cell says for a unit before,
// during and after its run. The views only draw them.
#pragma once

#include "run/run_report.h"
#include "run/unit.h"
#include "window/core/pack_view.h"

namespace orlanvex {

// The row of a unit listed, before its run: waiting, or failed already when
// something found while it was put together keeps it from converting.
PackRow ListedRow(const Unit& unit);
// The row of a unit whose turn it is.
PackRow ConvertingRow(PackRow row);
// The row of a unit its run is over with: its result, the sprites written
// and, in the message, its errors, its failed slots' reasons and its warnings.
PackRow FinishedRow(PackRow row, const UnitReport& report);

}  // namespace orlanvex
