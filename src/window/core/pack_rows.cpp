/*
 * Turns a unit, and later its run's report, into the text and state of one table row. ListedRow
 * builds the row from the unit alone; ConvertingRow and FinishedRow take an earlier row by value
 * and overwrite just what the run changed, so name, source and filled count carry through. The
 * message is rebuilt at the end, so lines from the listing stay only if the report brings them
 * again.
 */
#include "window/core/pack_rows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "convert/joined_text.h"
#include "run/pack_summary.h"

namespace orlanvex {

namespace {

constexpr char kWaitingText[] = "waiting | čeká";
constexpr char kConvertingText[] = "converting | převádí se";

PackState StateOf(UnitResult result) {
  switch (result) {
    case UnitResult::kDone:
      return PackState::kDone;
    case UnitResult::kSlotFailed:
      return PackState::kSlotFailed;
    case UnitResult::kFailed:
      return PackState::kFailed;
    case UnitResult::kNotConverted:
      // Leaves the switch for the return below it, which also answers for a value outside the
      // enumerators.
      break;
  }
  return PackState::kNotConverted;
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
  for (const std::string& file : unit.skipped_files) lines.push_back(file);
  row.message = JoinedText(lines, "\n");
  // state_kind needs no setting here: a new PackRow already stands at kWaiting.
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
  // A unit not converted still gets a number when its report holds slots; with none the cell stays
  // as it was, empty rather than 0.
  if (report.result != UnitResult::kNotConverted || !report.converted.empty()) {
    row.sprites = std::to_string(report.SpritesWritten());
  }
  std::vector<std::string> lines;
  // Errors go first, so a slot's reason equal to one is dropped: errors A, B and reasons B, C give
  // A, B, C.
  AddLines(lines, report.errors);
  for (const SlotReport& slot : report.converted) AddLines(lines, SlotFailureReason(slot));
  AddLines(lines, WarningTexts(report));
  row.message = JoinedText(lines, "\n");
  return row;
}

}  // namespace orlanvex
