/*
 * Turns a RunReport into lines of text: a padded table of its units, one sentence of totals, and
 * lists of warnings, stale sprites and failures led by the unit's name. The functions read the
 * report and keep nothing between calls, so their order does not matter. Table rows are gathered
 * as plain cells first and padded together afterwards, since a column's width is known only once
 * its last cell is. The table's last row and the totals sentence take their numbers from the same
 * sum, so they agree for the same report.
 */
#include "run/pack_summary.h"

#include <algorithm>
#include <array>
#include <utility>

#include "convert/joined_text.h"
#include "platform/file_system.h"
#include "run/run_summary.h"

namespace orlanvex {

namespace {

// The header, the unit rows and the totals row must all fill this many cells: a row given fewer
// still compiles, and its missing cells come out as empty strings.
constexpr std::size_t kColumns = 6;
using Row = std::array<std::string, kColumns>;

constexpr const char* kTotalsName = "total | celkem";
constexpr const char* kByNames = "file names | názvy souborů";

// Lengths in characters, not bytes: the Czech texts hold two-byte letters.
std::size_t Utf8Length(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // A UTF-8 byte after a character's first has the form 10xxxxxx, so counting the others counts
    // characters: "názvy" is six bytes, two of them for á, and gives 5.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string Padded(const std::string& text, std::size_t width) {
  const std::size_t length = Utf8Length(text);
  // The lengths are unsigned, so a text longer than width has to be caught before the subtraction,
  // which would wrap to a huge count; such a text comes back unpadded.
  return text + std::string(width > length ? width - length : 0, ' ');
}

std::vector<std::string> Aligned(const std::vector<Row>& rows) {
  std::array<std::size_t, kColumns> widths{};
  for (const Row& row : rows) {
    for (std::size_t c = 0; c < kColumns; ++c) widths[c] = std::max(widths[c], Utf8Length(row[c]));
  }
  std::vector<std::string> lines;
  for (Row row : rows) {
    // The last column stays unpadded, so that lines do not end in filler spaces.
    for (std::size_t c = 0; c + 1 < kColumns; ++c) row[c] = Padded(row[c], widths[c]);
    lines.push_back(JoinedText(row, " | "));
  }
  return lines;
}

// What the table's last line adds up, and the totals line says.
struct PackTotals {
  // done counts kDone units alone; a unit with a failed slot still adds its slots, sprites and
  // warnings.
  std::size_t units = 0, slots = 0, sprites = 0, warnings = 0, done = 0;
};

PackTotals TotalsOf(const RunReport& report) {
  PackTotals totals;
  totals.units = report.units.size();
  for (const UnitReport& unit : report.units) {
    totals.slots += unit.converted.size();
    totals.sprites += unit.SpritesWritten();
    totals.warnings += WarningTexts(unit).size();
    if (unit.result == UnitResult::kDone) ++totals.done;
  }
  return totals;
}

std::string UnitsDoneText(std::size_t done, std::size_t units) {
  return std::to_string(done) + " of " + std::to_string(units) + " units done | hotovo " +
         std::to_string(done) + " z " + std::to_string(units) + " jednotek";
}

}  // namespace

std::string UnitResultText(UnitResult result) {
  // There is no default case, so a compiler can warn when a new result is not handled here.
  switch (result) {
    case UnitResult::kDone:
      return "done | hotovo";
    case UnitResult::kSlotFailed:
      return "failed or empty slot | chybná nebo prázdná animace";
    case UnitResult::kFailed:
      return "failed | chyba";
    case UnitResult::kNotConverted:
      break;
  }
  return "not converted | nepřevedeno";
}

std::string SlotsFromText(const std::string& ini) {
  return ini.empty() ? kByNames : FileNameOf(ini);
}

std::vector<std::string> PackSummaryLines(const RunReport& report) {
  std::vector<Row> rows = {{"unit", "slots from", "slots", "sprites", "warnings", "result"}};
  for (const UnitReport& unit : report.units) {
    rows.push_back({unit.unit.name, SlotsFromText(unit.unit.ini),
                    std::to_string(unit.converted.size()), std::to_string(unit.SpritesWritten()),
                    std::to_string(WarningTexts(unit).size()), UnitResultText(unit.result)});
  }
  const PackTotals totals = TotalsOf(report);
  // Added before Aligned measures the columns, since a sum can be wider than what it adds up:
  // units of 60 and 50 sprites give 110, a digit more than either.
  rows.push_back({kTotalsName, "", std::to_string(totals.slots), std::to_string(totals.sprites),
                  std::to_string(totals.warnings), UnitsDoneText(totals.done, totals.units)});
  return Aligned(rows);
}

std::string PackTotalsLine(const RunReport& report) {
  const PackTotals totals = TotalsOf(report);
  const std::string slots = std::to_string(totals.slots);
  const std::string sprites = std::to_string(totals.sprites);
  const std::string warnings = std::to_string(totals.warnings);
  const std::string done = std::to_string(totals.done);
  const std::string units = std::to_string(totals.units);
  return "Total: " + done + " of " + units + " units done, slots: " + slots +
         ", sprites: " + sprites + ", warnings: " + warnings + " | Celkem: hotovo " + done + " z " +
         units + " jednotek, animací: " + slots + ", spritů: " + sprites +
         ", varování: " + warnings;
}

std::vector<std::string> PackStaleLines(const RunReport& report, StaleSpriteHint hint) {
  std::vector<std::string> lines;
  for (const UnitReport& unit : report.units) {
    for (const std::string& line : StaleSpriteLines(unit, hint)) {
      lines.push_back(unit.unit.name + ": " + line);
    }
  }
  return lines;
}

std::vector<std::string> PackWarningLines(const RunReport& report) {
  std::vector<std::string> lines;
  for (const UnitReport& unit : report.units) {
    for (const std::string& warning : WarningTexts(unit))
      lines.push_back(unit.unit.name + ": " + warning);
  }
  return lines;
}

std::vector<std::string> FailedUnitLines(const RunReport& report) {
  std::vector<std::string> lines;
  for (const UnitReport& unit : report.units) {
    if (unit.result != UnitResult::kFailed && unit.result != UnitResult::kSlotFailed) continue;
    std::vector<std::string> reasons = unit.errors;
    // Walk and Run given one file fail for one reason, said once.
    for (const SlotReport& slot : unit.converted) {
      // A slot that converted but wrote no sprite gives no reason here, so its unit's line may end
      // after the result.
      for (std::string& reason : SlotFailureReason(slot)) {
        // A search of the list, rather than a sorted set, keeps the reasons in the order first
        // met, the unit's own errors ahead of its slots'.
        if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) {
          reasons.push_back(std::move(reason));
        }
      }
    }
    std::string line = unit.unit.name + ": " + UnitResultText(unit.result);
    if (!reasons.empty()) line += ": " + JoinedText(reasons, "; ");
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace orlanvex
