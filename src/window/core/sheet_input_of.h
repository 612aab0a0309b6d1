// The sprite sheet's input made from what the window's run reports: the
// window's one tie between the run's report and the sheet.
#pragma once

#include "run/conversion_run.h"
#include "sheet/sheet_input.h"

namespace orlanvex {

// The report's slots that converted, with its export folder.
SheetInput SheetInputOf(const RunReport& report);

}  // namespace orlanvex
