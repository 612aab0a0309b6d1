/*
 * Turns a unit, and later its run's report, into the text cells of a table row, and works out the
 * order the rows are shown in. A row starts in ListedRow and passes by value through ConvertingRow
 * and FinishedRow, which change the cells their stage knows about and keep the others. state_kind
 * travels beside the bilingual state text, so sorting and highlighting need not read that text.
 */
#include "window/core/pack_rows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "convert/joined_text.h"
#include "run/pack_summary.h"
#include "run/run_summary.h"

namespace orlanvex {

namespace {

constexpr char kWaitingText[] = "waiting | čeká";
constexpr char kConvertingText[] = "converting | převádí se";

// There is no default label, so a compiler that checks enum switches can point out a result added
// later.
PackState StateOf(UnitResult result) {
  switch (result) {
    case UnitResult::kDone:
      return PackState::kDone;
    case UnitResult::kSlotFailed:
      return PackState::kSlotFailed;
    case UnitResult::kFailed:
      return PackState::kFailed;
    case UnitResult::kNotConverted:
      break;
  }
  return PackState::kNotConverted;
}

// Failed first: what a modder looks for after a run.
int StateRank(PackState state) {
  switch (state) {
    case PackState::kFailed:
      return 0;
    case PackState::kSlotFailed:
      return 1;
    case PackState::kNotConverted:
      return 2;
    case PackState::kConverting:
      return 3;
    case PackState::kWaiting:
      return 4;
    case PackState::kDone:
      break;
  }
  return 5;
}

// An empty count (sprites before the run) sorts before every number.
long long CountOf(const std::string& cell) {
  // std::stoll throws on text without a number, so a cell must be empty or written by
  // std::to_string. "", "9" and "10" give -1, 9 and 10, where a text comparison would put "10"
  // before "9".
  return cell.empty() ? -1 : std::stoll(cell);
}

// Each line once, in the order met: a failed slot's reason is often also
// one of the unit's errors.
void AddLines(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  for (const std::string& line : more) {
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
  }
}

}  // namespace

PackRow ListedRow(const Unit& unit) {
  PackRow row;
  row.name = unit.name;
  row.source = SlotsFromText(unit.ini);
  row.filled = std::to_string(unit.filled.size());
  std::vector<std::string> lines = unit.problems;
  // Skipped files are told in the message but do not fail the unit: problems alone decides the
  // state below.
  for (const std::string& file : unit.skipped_files) lines.push_back(file);
  row.message = JoinedText(lines, "\n");
  if (unit.problems.empty()) {
    row.state = kWaitingText;
  } else {
    row.state_kind = PackState::kFailed;
    row.state = UnitResultText(UnitResult::kFailed);
  }
  return row;
}

PackRow ConvertingRow(PackRow row) {
  row.state_kind = PackState::kConverting;
  row.state = kConvertingText;
  return row;
}

PackRow FinishedRow(PackRow row, const UnitReport& report) {
  row.state_kind = StateOf(report.result);
  row.state = UnitResultText(report.result);
  // A unit not converted, with no slot converted either, keeps the sprites cell it came with
  // instead of showing a count.
  if (report.result != UnitResult::kNotConverted || !report.converted.empty()) {
    row.sprites = std::to_string(report.SpritesWritten());
  }
  std::vector<std::string> lines;
  AddLines(lines, report.errors);
  for (const SlotReport& slot : report.converted) AddLines(lines, SlotFailureReason(slot));
  AddLines(lines, WarningTexts(report));
  AddLines(lines, StaleSpriteLines(report, StaleSpriteHint::kRemoveBox));
  row.message = JoinedText(lines, "\n");
  return row;
}

bool RowStandsOut(const PackRow& row) {
  return row.state_kind == PackState::kFailed || row.state_kind == PackState::kSlotFailed;
}

std::vector<std::string> RowCells(const PackRow& row) {
  return {row.name, row.state, row.source, row.filled, row.sprites};
}

std::vector<std::size_t> SortedRowOrder(const std::vector<PackRow>& rows, int column,
                                        bool reversed) {
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto before = [&rows, column](std::size_t a, std::size_t b) {
    const PackRow& x = rows[a];
    const PackRow& y = rows[b];
    switch (column) {
      case 1:
        return StateRank(x.state_kind) < StateRank(y.state_kind);
      case 3:
        return CountOf(x.filled) < CountOf(y.filled);
      case 4:
        return CountOf(x.sprites) < CountOf(y.sprites);
      default:
        // A column outside 0 to 4 makes at() throw std::out_of_range as soon as two rows are
        // compared.
        return RowCells(x).at(static_cast<std::size_t>(column)) <
               RowCells(y).at(static_cast<std::size_t>(column));
    }
  };
  // Reversing swaps the arguments rather than flipping the finished list, so ties keep their
  // order: rows 0 and 1, both done, show as 0, 1 either way.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return reversed ? before(b, a) : before(a, b);
  });
  return order;
}

}  // namespace orlanvex
