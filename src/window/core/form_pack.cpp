// The window's pack mode: a folder of units listed in the pack table and
// converted as one run, each unit's row following its progress.
#include <exception>

#include "platform/file_system.h"
#include "run/export_folder.h"
#include "run/slot_mapping.h"
#include "run/slot_table.h"
#include "run/unit_folder.h"
#include "run/unit_pack.h"
#include "sheet/sprite_sheet.h"
#include "window/core/form_logic.h"
#include "window/core/form_texts.h"
#include "window/core/pack_rows.h"

namespace orlanvex {

// Worked out anew on each call from what the export box holds now, so a changed name counts from
// the next listing or run on.
std::string FormLogic::ExportRoot() {
  return ExportFolderPath(environment_.run.program_folder, view_.ExportText());
}

void FormLogic::PackClicked() {
  if (packs_ == nullptr || running_) return;
  try {
    const std::optional<std::string> chosen =
        packs_->AskForFolder(kPackDialogTitle, last_folder_.Get());
    if (!chosen || chosen->empty()) return;
    RememberFolderOf(*chosen);
    // Units are searched for before ShowPack is called, so a folder without any leaves the table
    // and the slots as they were.
    std::vector<Unit> units = FindPackUnits(*chosen, ExportRoot(), DefaultSlotMapping());
    if (units.empty()) {
      AppendLog(NoUnitsText(*chosen));
      return;
    }
    ShowPack(*chosen, std::move(units));
  } catch (...) {
    ReportException();
  }
}

void FormLogic::FolderGiven(const std::string& folder) {
  if (running_) return;
  try {
    // Without a pack table, or when the folder is no pack, it is taken as a single unit's folder
    // and fills the slots instead.
    if (packs_ == nullptr || !IsPackFolder(folder)) {
      UnitGiven(folder);
      return;
    }
    std::vector<Unit> units = FindPackUnits(folder, ExportRoot(), DefaultSlotMapping());
    if (units.empty()) {
      AppendLog(NoUnitsText(folder));
    } else {
      ShowPack(folder, std::move(units));
    }
  } catch (...) {
    ReportException();
  }
}

void FormLogic::UnitClicked() {
  if (packs_ == nullptr || running_) return;
  try {
    const std::optional<std::string> chosen =
        packs_->AskForUnitFile(kUnitDialogTitle, last_folder_.Get());
    if (!chosen || chosen->empty()) return;
    RememberFolderOf(*chosen);
    UnitGiven(*chosen);
  } catch (...) {
    ReportException();
  }
}

void FormLogic::UnitGiven(const std::string& ini_or_folder) {
  if (running_) return;
  try {
    FillUnit(UnitFromIniOrFolder(ini_or_folder, DefaultSlotMapping(), ExportRoot()));
  } catch (...) {
    ReportException();
  }
}

// A unit's files fill their slots as a single run's, out of pack mode, and
// each slot says where its file came from; what kept a slot empty is logged.
void FormLogic::FillUnit(const Unit& unit) {
  LeavePack();
  // Every slot is emptied first, since the loop below touches just the slots this unit fills; a
  // former unit's file would otherwise stay in the others.
  for (const AnimationSlot& row : kSlots) ClearSlot(row.slot);
  unit_name_ = unit.name;
  for (const UnitSlot& slot : unit.filled) {
    FillSlot(slot.slot, slot.file);
    if (slot.source != SlotSource::kIniKey) continue;
    // WindowUnit hands this entry to the run, key and source included, as long as the slot still
    // holds the same file; otherwise the slot goes as a given file.
    unit_slots_[slot.slot] = slot;
    view_.ShowSlotText(slot.slot, SlotBoxText(slot.slot, slot.file, slot.key));
    view_.ShowSlotTooltip(slot.slot, SlotSourceLine(slot));
    AppendLog(SlotSourceLine(slot));
    if (!slot.failure.empty()) AppendLog(slot.failure);
  }
  for (const std::string& file : unit.skipped_files) AppendLog(SkippedFileLine(file));
  for (const std::string& problem : unit.problems) AppendLog(problem);
}

void FormLogic::ShowPack(const std::string& folder, std::vector<Unit> units) {
  // ConvertPack passes pack_folder_ itself as folder, so it must not be cleared before this line,
  // for instance by calling LeavePack first.
  pack_folder_ = folder;
  pack_units_ = std::move(units);
  // With no report, PackRowActivated opens nothing until EndPackRun stores the new one.
  pack_report_ = {};
  pack_rows_.clear();
  pack_order_.clear();
  for (const Unit& unit : pack_units_) {
    // pack_rows_ stays in unit order; pack_order_ gives the unit at each shown row. Three units
    // start as 0, 1, 2.
    pack_order_.push_back(pack_rows_.size());
    pack_rows_.push_back(ListedRow(unit));
  }
  // No column has this number, so the first click on any heading sorts forwards.
  sort_column_ = -1;
  sort_reversed_ = false;
  packs_->ShowPackRows(pack_rows_);
  packs_->ShowPackMode(true);
}

void FormLogic::LeavePack() {
  // An empty folder means no pack is listed. Returning here also keeps packs_, which may be null,
  // from being used.
  if (pack_folder_.empty()) return;
  pack_folder_.clear();
  pack_units_.clear();
  pack_rows_.clear();
  pack_order_.clear();
  pack_report_ = {};
  packs_->ShowPackRows({});
  packs_->ShowPackMode(false);
}

// Convert looks at the pack folder again, so that files added since it was
// listed, or another export name, count.
void FormLogic::ConvertPack() {
  std::vector<Unit> units = FindPackUnits(pack_folder_, ExportRoot(), DefaultSlotMapping());
  if (units.empty()) {
    AppendLog(NoUnitsText(pack_folder_));
    return;
  }
  ShowPack(pack_folder_, std::move(units));
  AppendLog(ExportFolderLogLine(ExportRoot()));
  // The run gets a copy in the same order, so the unit numbers it reports are indexes into
  // pack_rows_.
  StartRun(pack_units_, true);
}

void FormLogic::ShowPackRow(std::size_t unit, PackRow row) {
  if (unit >= pack_rows_.size()) return;
  pack_rows_[unit] = std::move(row);
  // The row is redrawn where it stands; a changed state does not sort the table again.
  packs_->ShowPackRow(ShownRowOf(unit), pack_rows_[unit]);
}

// The reverse of pack_order_: with the order 2, 0, 1, unit 0 is found at row 1.
std::size_t FormLogic::ShownRowOf(std::size_t unit) const {
  for (std::size_t row = 0; row < pack_order_.size(); ++row) {
    if (pack_order_[row] == unit) return row;
  }
  return unit;
}

void FormLogic::PackHeadingClicked(int column) {
  if (packs_ == nullptr || column < 0 || column >= kPackColumns) return;
  try {
    // Must come before sort_column_ is overwritten, or each click would seem to repeat the last.
    // Clicking column 1 three times sorts forwards, reversed, forwards; column 2 then starts
    // forwards.
    sort_reversed_ = column == sort_column_ && !sort_reversed_;
    sort_column_ = column;
    pack_order_ = SortedRowOrder(pack_rows_, column, sort_reversed_);
    std::vector<PackRow> shown;
    for (std::size_t unit : pack_order_) shown.push_back(pack_rows_[unit]);
    packs_->ShowPackRows(shown);
  } catch (...) {
    ReportException();
  }
}

void FormLogic::PackUnitReached(std::size_t unit) {
  if (unit < pack_rows_.size()) ShowPackRow(unit, ConvertingRow(pack_rows_[unit]));
}

// Called as each unit ends and again for all units by EndPackRun, so a row can be finished twice.
void FormLogic::PackUnitDone(std::size_t unit, const UnitReport& report) {
  if (unit < pack_rows_.size()) ShowPackRow(unit, FinishedRow(pack_rows_[unit], report));
}

void FormLogic::StopClicked() {
  if (!running_) return;
  // Set before the stop is requested: the run thread reads this text as soon as it sees the
  // request. running_ stays true until EndRun.
  cancel_text_ = kStopText;
  run_thread_.request_stop();
}

void FormLogic::PackRowActivated(std::size_t row) {
  try {
    if (running_ || row >= pack_order_.size()) return;
    // The activated row is a position in the table as sorted, while the report is in unit order.
    const std::size_t index = pack_order_[row];
    if (index >= pack_report_.units.size()) return;
    const UnitReport& unit = pack_report_.units[index];
    if (!unit.IndexWritten() || !SheetViewer::OpensAfter(unit)) return;
    // A pack's run keeps no sprites in memory, so the sheet is loaded from the written files.
    sheet_ = std::make_shared<SheetViewer>(LoadSpriteSheet(unit), unit.unit.export_dir);
    view_.ShowSpriteSheet(sheet_);
  } catch (...) {
    ReportException();
  }
}

void FormLogic::OpenExportRootClicked() {
  if (packs_ == nullptr) return;
  try {
    OpenFolderClicked(ExportRoot());
  } catch (...) {
    ReportException();
  }
}

}  // namespace orlanvex
