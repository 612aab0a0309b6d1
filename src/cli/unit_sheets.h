// --sheet with --pack: a sprite sheet for every unit, written into the
// unit's export folder beside its liste.txt, all under the one file name
// given. A name with a folder is refused rather than bent into one path per
// unit: units nest (goblin/archer), so any rule that put them all in one
// folder would have to flatten their names into ones that can clash, and
// beside liste.txt is where each unit's sheet is looked for.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "run/run_host.h"
#include "run/run_report.h"
#include "run/work_budget.h"

namespace orlanvex::cli {

// A unit's sprite sheet: the file written, or why it could not be (the error
// names the file). Both empty when it has none.
struct UnitSheet {
  std::string file;
  std::string error;
};

// Why name cannot be a single run's sheet file, or nothing when it can: it
// must end in .png (letter case aside), or a slip such as --sheet
// Export/liste.txt would replace the index the run has just written.
std::optional<std::string> SheetNameProblem(const std::string& name);

// Why name cannot name every unit's sheet, or nothing when it can: it must be
// a file name without a folder, ending in .png (letter case aside), so that it
// is no unit's liste.txt or sprite file.
std::optional<std::string> UnitSheetNameProblem(const std::string& name);

// "Sprite sheet: <file> | Přehled spritů: <file>", said once a sheet is written.
std::string SheetWrittenLine(const std::string& sheet_file);

// The sheet file of unit under name.
std::string UnitSheetPath(const UnitReport& unit, const std::string& name);

// A pack's sheets, each written as soon as its unit is done, from the
// sprites its slots kept as they made them (SheetSpritesOf), by the thread
// that tells the unit done, which holds a turn of budget, and helpers for
// the turns free then.
class PackSheets {
 public:
  PackSheets(std::string name, WorkBudget& budget) : name_(std::move(name)), budget_(budget) {}

  // Writes the sheet of unit, when it wrote its liste.txt; a sheet that
  // cannot be written leaves the other units' to be written.
  void UnitDone(std::size_t unit, const UnitReport& report);

  // One entry per unit of a run of units units: the file written, or the
  // error naming it; both empty for a unit without a sheet.
  std::vector<UnitSheet> Sheets(std::size_t units) const;

 private:
  std::string name_;
  WorkBudget& budget_;
  std::vector<UnitSheet> sheets_;  // by unit, as far as units were done
};

}  // namespace orlanvex::cli
