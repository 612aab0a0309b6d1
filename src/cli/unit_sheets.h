// --sheet with --pack: a sprite sheet for every unit, written into the
// unit's export folder beside its liste.txt, all under the one file name
// given. A name with a folder is refused rather than bent into one path per
// unit: units nest (goblin/archer), so any rule that put them all in one
// folder would have to flatten their names into ones that can clash, and
// beside liste.txt is where each unit's sheet is looked for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "run/run_host.h"
#include "run/run_report.h"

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

// Writes the sheet of every unit that wrote its liste.txt, drawing each on up
// to jobs threads and logging its file; a sheet that cannot be written leaves
// the others to be written. sheets gets one entry per unit as it goes: the
// file written, or the error naming it. Between units the host's pump may
// raise RunCancelled, which stops here and leaves the sheets written so far.
void WriteUnitSheets(const RunReport& report, const std::string& name, int jobs, RunHost& host,
                     std::vector<UnitSheet>& sheets);

}  // namespace orlanvex::cli
