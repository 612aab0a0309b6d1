// The sheet input of an export that orlanvex-cli wrote in another process:
// the tests know its slots, and its liste.txt gives each slot's index lines.
#pragma once

#include <string>
#include <vector>

#include "sheet/sheet_input.h"

namespace orlanvex::test {

// slots in table order, their captions and index lines left empty: each gets
// its caption from the slot table and the lines of export_dir's liste.txt
// that name its sprites.
SheetInput ExportedSheetInput(const std::string& export_dir, std::vector<SheetSlot> slots);

}  // namespace orlanvex::test
