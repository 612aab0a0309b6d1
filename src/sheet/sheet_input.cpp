#include "sheet/sheet_input.h"

#include "run/slot_table.h"

namespace orlanvex {

std::size_t SheetInput::SpriteCount() const {
  std::size_t count = 0;
  for (const SheetSlot& slot : converted) count += slot.index_lines.size() / kIndexLinesPerSprite;
  return count;
}

SheetInput SheetInputOf(const UnitReport& unit) {
  SheetInput input{unit.unit.export_dir, {}};
  for (const SlotReport& slot : unit.converted) {
    const std::vector<std::string> reason = SlotFailureReason(slot);
    input.converted.push_back(
        {slot.filled.slot, std::string(kSlots.at(slot.filled.slot - 1).slot_caption),
         slot.filled.file, slot.result.frame_count, slot.result.frame_delay_ms,
         slot.result.index_lines, reason.empty() ? std::string() : reason.front()});
  }
  return input;
}

}  // namespace orlanvex
