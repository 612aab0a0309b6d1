/*
 * Rebuilds a sheet input from the index file in an export folder, sharing its lines out among the
 * slots by sprite number.
 */
#include "support/exported_sheet.h"

#include <sstream>

#include "convert/index_file.h"
#include "platform/file_system.h"
#include "run/slot_table.h"
#include "support/file_bytes.h"

namespace orlanvex::test {

SheetInput ExportedSheetInput(const std::string& export_dir, std::vector<SheetSlot> slots) {
  IndexLines lines;
  std::istringstream index(ReadFile(export_dir + kPathSeparator + kIndexFileName));
  for (std::string line; std::getline(index, line);) {
    // getline removes only the line feed, so a CR LF file would leave a carriage return on each
    // line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  for (SheetSlot& slot : slots) {
    slot.caption = kSlots.at(slot.slot - 1).slot_caption;
    // Takes whole sprite records only and passes over leftover lines. stoi stops at the colon:
    // "7:3" gives 7, and 7 / 5 + 1 is slot 2.
    for (std::size_t i = 0; i + kIndexLinesPerSprite <= lines.size(); i += kIndexLinesPerSprite) {
      // "S:N": sprite S belongs to slot S / 5 + 1.
      if (std::stoi(lines[i]) / kSpritesPerSlot + 1 != slot.slot) continue;
      slot.index_lines.insert(slot.index_lines.end(), lines.begin() + i,
                              lines.begin() + i + kIndexLinesPerSprite);
    }
  }
  return {export_dir, std::move(slots)};
}

}  // namespace orlanvex::test
