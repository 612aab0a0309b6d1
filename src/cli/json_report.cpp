#include "cli/json_report.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/file_system.h"
#include "run/ini_text.h"
#include "run/slot_table.h"

namespace orlanvex::cli {

namespace {

// Keys in the order a reader expects them, not sorted.
using json = nlohmann::ordered_json;

constexpr int kIndent = 2;

std::string ResultName(UnitResult result) {
  // With no default case, a compiler can warn when a new result has no name here.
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

// The exact bytes of a text, two lowercase hex digits a byte.
json HexBytes(const std::string& text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

bool IsBrokenText(const json& value) {
  return value.is_string() && !IsUtf8(value.get_ref<const std::string&>());
}

// A file name need not be UTF-8 (a folder "\xC9cole" on Linux), and JSON
// text must be: such a text is shown with U+FFFD in its place, and a member
// "<key>_bytes" after it gives its bytes in hex, so that two names that show
// alike stay two. For an array, "<key>_bytes" holds each item's bytes, or
// null where the item is UTF-8. Texts that are UTF-8 gain nothing.
json WithNameBytes(const json& value) {
  if (value.is_array()) {
    json items = json::array();
    for (const json& item : value) items.push_back(WithNameBytes(item));
    return items;
  }
  if (!value.is_object()) return value;
  json object = json::object();
  for (const auto& [key, member] : value.items()) {
    object[key] = WithNameBytes(member);
    if (IsBrokenText(member)) object[key + "_bytes"] = HexBytes(member.get<std::string>());
    if (!member.is_array() || std::none_of(member.begin(), member.end(), IsBrokenText)) continue;
    json bytes = json::array();
    for (const json& item : member) {
      bytes.push_back(IsBrokenText(item) ? HexBytes(item.get<std::string>()) : json(nullptr));
    }
    object[key + "_bytes"] = bytes;
  }
  return object;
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
  return WithNameBytes(whole).dump(kIndent, ' ', false, json::error_handler_t::replace) + "\n";
}

void WriteRunReport(const std::string& path, const RunReport& report, const RunEnd& end) {
  // The text is complete before the file is touched, so an exception while building it leaves an
  // earlier report as it was.
  WriteWholeFile(path, RunReportJson(report, end));
}

}  // namespace orlanvex::cli
