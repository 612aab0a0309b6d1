// The sprite sheet's input made from what a run or a pack's unit reports:
// the command line's one tie between the run's report and the sheet.
#pragma once

#include <string>
#include <vector>

#include "run/conversion_run.h"
#include "sheet/sheet_input.h"

namespace orlanvex::cli {

// The slots among converted that converted, with their export folder.
SheetInput SheetInputOf(const std::string& export_dir, const std::vector<SlotReport>& converted);

}  // namespace orlanvex::cli
