// The pack table's rows as values: what each cell says for a unit before,
// during and after its run. The views only draw them.
#pragma once

#include <cstddef>
#include <vector>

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

// A row that stands out in the table: its unit, or one of its slots, failed.
bool RowStandsOut(const PackRow& row);
// The colour such a row's cells are drawn on, 0xRRGGBB.
inline constexpr unsigned kStandOutColour = 0xFFC8C8;

// The cells of a row in the table's column order (unit, state, slots from,
// slots, sprites).
std::vector<std::string> RowCells(const PackRow& row);

// The order the rows are shown in when sorted by that column: the rows'
// indices, first shown first. The state's column puts failed units first,
// then those with a failed slot, those not converted, and the rest; numbers
// go by value; ties keep the units' own order. reversed: the other way round.
std::vector<std::size_t> SortedRowOrder(const std::vector<PackRow>& rows, int column,
                                        bool reversed);

}  // namespace orlanvex
