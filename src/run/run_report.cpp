#include "run/run_report.h"

#include <algorithm>

namespace orlanvex {

std::string_view SlotSourceName(SlotSource source) {
  switch (source) {
    case SlotSource::kSlotOption:
      return "option";
    case SlotSource::kNameRule:
      return "name";
    case SlotSource::kGivenFile:
      break;
  }
  return "file";
}

std::size_t UnitReport::SpritesWritten() const {
  std::size_t count = 0;
  for (const SlotReport& slot : converted) count += slot.result.sprite_files.size();
  return count;
}

bool UnitReport::SlotFailed() const {
  return std::any_of(converted.begin(), converted.end(), [](const SlotReport& slot) {
    return slot.result.status == ConvertStatus::kFailed;
  });
}

bool UnitReport::SlotWithoutSprites() const {
  return std::any_of(converted.begin(), converted.end(),
                     [](const SlotReport& slot) { return slot.result.sprite_files.empty(); });
}

bool UnitReport::IndexWritten() const {
  return result == UnitResult::kDone || result == UnitResult::kSlotFailed;
}

std::size_t RunReport::SpritesWritten() const {
  std::size_t count = 0;
  for (const UnitReport& unit : units) count += unit.SpritesWritten();
  return count;
}

}  // namespace orlanvex
