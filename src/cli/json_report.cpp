#include "cli/json_report.h"

#include <nlohmann/json.hpp>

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

// An absent text is null, so that a reader tells "none" from a name.
json TextOrNull(const std::string& text) {
  return text.empty() ? json(nullptr) : json(text);
}

json SlotJson(const SlotReport& slot) {
  return {{"slot", std::string(kSlots.at(slot.filled.slot - 1).gif_name)},
          {"file", slot.filled.file},
          {"source", std::string(SlotSourceName(slot.filled.source))},
          {"key", TextOrNull(slot.filled.key)},
          {"outside", TextOrNull(slot.filled.outside)},
          {"converted", slot.result.status == ConvertStatus::kConverted},
          {"frames", slot.result.frame_count},
          {"sprites", slot.sprites_written},
          {"frames_checked", !slot.result.frames_unchecked},
          {"log", slot.log},
          {"reason", SlotFailureReason(slot)}};
}

json WarningsJson(const UnitReport& unit) {
  json warnings = json::array();
  for (const UnitWarning& warning : WarningsOf(unit)) {
    warnings.push_back({{"kind", std::string(WarningKindName(warning.kind))},
                        {"file", warning.file},
                        {"text", warning.text}});
  }
  return warnings;
}

// A sheet that could not be written is one more of the unit's errors.
json UnitJson(const UnitReport& unit, const UnitSheet& sheet) {
  json slots = json::array();
  for (const SlotReport& slot : unit.converted) slots.push_back(SlotJson(slot));
  json errors = unit.errors;
  if (!sheet.error.empty()) errors.push_back(sheet.error);
  return {{"unit", unit.unit.name},
          {"folder", unit.unit.folder},
          {"ini", TextOrNull(unit.unit.ini)},
          {"export_folder", unit.unit.export_dir},
          {"slots", slots},
          {"sprites_written", unit.SpritesWritten()},
          {"skipped_files", unit.unit.skipped_files},
          {"stale_sprites", unit.stale_sprites},
          {"stale_sprites_removed", unit.removed_sprites},
          {"sheet", TextOrNull(sheet.file)},
          {"warnings", WarningsJson(unit)},
          {"errors", errors},
          {"result", ResultName(unit.result)}};
}

}  // namespace

std::string RunReportJson(const RunReport& report, const RunEnd& end) {
  json units = json::array();
  for (std::size_t u = 0; u < report.units.size(); ++u) {
    units.push_back(UnitJson(report.units[u], u < end.sheets.size() ? end.sheets[u] : UnitSheet{}));
  }
  const json whole = {
      {"format", kReportFormat},
      {"exit_status", end.exit_status},
      {"interrupted", report.cancelled},
      {"units", units},
      {"sprites_written", report.SpritesWritten()},
      {"error", report.stopped_by.empty() ? json(nullptr) : json(report.stopped_by)}};
  // Invalid UTF-8 in a file name is shown replaced, not refused.
  return whole.dump(kIndent, ' ', false, json::error_handler_t::replace) + "\n";
}

void WriteRunReport(const std::string& path, const RunReport& report, const RunEnd& end) {
  WriteWholeFile(path, RunReportJson(report, end));
}

}  // namespace orlanvex::cli
