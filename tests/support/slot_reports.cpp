/*
 * Fills in run reports by hand, with nothing converted: both functions start from a default
 * SlotReport and set just the fields that tell a converted slot from a failed one, leaving the
 * others at their defaults.
 */
#include "support/slot_reports.h"

#include <utility>

namespace orlanvex::test {

SlotReport ConvertedSlot(int slot, std::string file, std::size_t frames, int frame_delay_ms) {
  SlotReport report;
  report.filled = UnitSlot(slot, std::move(file), SlotSource::kGivenFile);
  report.result.status = ConvertStatus::kConverted;
  report.result.frame_count = frames;
  report.result.frame_delay_ms = frame_delay_ms;
  return report;
}

SlotReport FailedSlot(int slot, std::string file, std::string reason) {
  SlotReport report;
  report.filled = UnitSlot(slot, std::move(file), SlotSource::kGivenFile);
  report.result.status = ConvertStatus::kFailed;
  report.log = {std::move(reason)};
  return report;
}

}  // namespace orlanvex::test
