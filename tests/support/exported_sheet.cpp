/*
 * Rebuilds a unit's report from its export folder by dealing the index file's lines out to the
 * slots in whole sprite groups; an unreadable index leaves the slots as they came.
 */
#include "support/exported_sheet.h"

#include <sstream>

#include "convert/index_file.h"
#include "platform/file_system.h"
#include "run/slot_table.h"
#include "support/file_bytes.h"

namespace orlanvex::test {

UnitReport ExportedUnitReport(const std::string& export_dir, std::vector<SlotReport> slots) {
  IndexLines lines;
  std::istringstream index(ReadFile(export_dir + kPathSeparator + kIndexFileName));
  for (std::string line; std::getline(index, line);) {
    // getline cuts at the line feed only, so a CR LF ending leaves its CR behind.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  for (SlotReport& slot : slots) {
    IndexLines& own = slot.result.index_lines;
    // The bound skips an incomplete last group, which keeps the insert's range inside lines.
    for (std::size_t i = 0; i + kIndexLinesPerSprite <= lines.size(); i += kIndexLinesPerSprite) {
      // "S:N": sprite S belongs to slot S / 5 + 1.
      if (std::stoi(lines[i]) / kSpritesPerSlot + 1 != slot.filled.slot) continue;
      own.insert(own.end(), lines.begin() + i, lines.begin() + i + kIndexLinesPerSprite);
    }
  }
  UnitReport unit;
  unit.unit.export_dir = export_dir;
  unit.converted = std::move(slots);
  return unit;
}

}  // namespace orlanvex::test
