/*
 * Turns slot reports into the sheet's input, keeping their order and dropping slots that did not
 * convert.
 */
#include "cli/sheet_input_of.h"

#include "run/slot_table.h"

namespace orlanvex::cli {

SheetInput SheetInputOf(const std::string& export_dir, const std::vector<SlotReport>& converted) {
  SheetInput input{export_dir, {}};
  for (const SlotReport& slot : converted) {
    if (slot.result.status != ConvertStatus::kConverted) continue;
    // Slot numbers start at 1: slot 1 takes row 0, and at() throws on one outside the table.
    input.converted.push_back({slot.slot, std::string(kSlots.at(slot.slot - 1).slot_caption),
                               slot.source_path, slot.result.frame_count,
                               slot.result.frame_delay_ms, slot.result.index_lines});
  }
  return input;
}

}  // namespace orlanvex::cli
