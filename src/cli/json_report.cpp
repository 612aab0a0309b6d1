#include "cli/json_report.h"

#include <nlohmann/json.hpp>

#include "cli/pack_summary.h"
#include "platform/file_system.h"
#include "run/slot_table.h"

namespace orlanvex::cli {

namespace {

// Keys in the order a reader expects them, not sorted.
using json = nlohmann::ordered_json;

constexpr int kIndent = 2;

std::string ResultName(UnitResult result) {
  switch (result) {
    case UnitResult::kDone:
      return "done";
    case UnitResult::kSlotFailed:
      return "slot_failed";
    case UnitResult::kFailed:
      return "failed";
    case UnitResult::kNotConverted:
      break;
  }
  return "not_converted";
}

json SlotJson(const SlotReport& slot) {
  return {{"slot", std::string(kSlots.at(slot.slot - 1).gif_name)},
          {"file", slot.source_path},
          {"converted", slot.result.status == ConvertStatus::kConverted},
          {"frames", slot.result.frame_count},
          {"sprites", slot.result.sprite_files.size()}};
}

json UnitJson(const UnitReport& unit) {
  json slots = json::array();
  for (const SlotReport& slot : unit.converted) slots.push_back(SlotJson(slot));
  return {{"unit", unit.name},
          {"folder", unit.folder},
          {"export_folder", unit.export_dir},
          {"slots", slots},
          {"sprites_written", unit.SpritesWritten()},
          {"skipped_files", unit.skipped_files},
          {"warnings", UnitWarnings(unit)},
          {"errors", unit.errors},
          {"result", ResultName(unit.result)}};
}

}  // namespace

std::string RunReportJson(const RunReport& report) {
  json units = json::array();
  std::size_t sprites = 0;
  for (const UnitReport& unit : report.units) {
    units.push_back(UnitJson(unit));
    sprites += unit.SpritesWritten();
  }
  const json whole = {
      {"units", units}, {"sprites_written", sprites}, {"interrupted", report.cancelled}};
  // Invalid UTF-8 in a file name is shown replaced, not refused.
  return whole.dump(kIndent, ' ', false, json::error_handler_t::replace) + "\n";
}

void WriteRunReport(const std::string& path, const RunReport& report) {
  WriteWholeFile(path, RunReportJson(report));
}

}  // namespace orlanvex::cli
