/*
 * Decides whether a --sheet name will do for a single run or for a pack, and writes and records
 * the pack's sheets. The name checks return a message in both languages, or nothing when the name
 * passes. PackSheets joins its name to a finished unit's export folder, writes the PNG there and
 * keeps the path or the error under the unit's index, from which Sheets later makes its copy.
 */
#include "cli/unit_sheets.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>

#include "platform/file_system.h"
#include "sheet/sheet_png.h"

namespace orlanvex::cli {

namespace {

constexpr char kSheetExtension[] = ".png";

bool EndsInPng(const std::string& name) {
  const std::string_view extension = kSheetExtension;
  // Without this, name.end() minus four would point before the start of a short name such as "a".
  if (name.size() < extension.size()) return false;
  // Only the name's letter is lowered, so kSheetExtension itself must stay in lower case.
  return std::equal(
      extension.begin(), extension.end(), name.end() - extension.size(),
      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// A folder in the name on either system: the same name works or is refused
// on both. A drive ("C:sheet.png") counts where there are drives.
bool HasFolder(const std::string& name) {
  const std::filesystem::path path = ToFsPath(name);
  return name.find_first_of("/\\") != std::string::npos || path.has_root_path() ||
         path.has_parent_path();
}

}  // namespace

std::optional<std::string> SheetNameProblem(const std::string& name) {
  if (EndsInPng(name)) return std::nullopt;
  return "--sheet " + name +
         ": the name must end in .png, e.g. --sheet sheet.png; another name could replace "
         "the run's liste.txt, a sprite or a FLIC file | název musí končit na .png, např. "
         "--sheet sheet.png; jiný název by mohl nahradit liste.txt tohoto převodu, sprite nebo "
         "soubor FLIC";
}

std::optional<std::string> UnitSheetNameProblem(const std::string& name) {
  // The folder is checked first: "out/sheet.txt" is told about its folder, not its ending.
  if (HasFolder(name)) {
    return "--sheet " + name +
           ": with --pack, give a file name without a folder, e.g. --sheet sheet.png; each "
           "unit's sheet goes into its export folder, beside its liste.txt | s --pack zadejte "
           "název souboru bez adresáře, např. --sheet sheet.png; přehled každé jednotky se "
           "uloží do jejího adresáře exportu vedle jejího liste.txt";
  }
  if (!EndsInPng(name)) {
    return "--sheet " + name +
           ": with --pack, the name must end in .png, e.g. --sheet sheet.png; it is written "
           "into every unit's export folder, where another name could replace the unit's "
           "liste.txt or a sprite | s --pack musí název končit na .png, např. --sheet "
           "sheet.png; zapisuje se do adresáře exportu každé jednotky, kde by jiný název mohl "
           "nahradit liste.txt jednotky nebo sprite";
  }
  return std::nullopt;
}

std::string SheetWrittenLine(const std::string& sheet_file) {
  return "Sprite sheet: " + sheet_file + " | Přehled spritů: " + sheet_file;
}

std::string UnitSheetPath(const UnitReport& unit, const std::string& name) {
  const bool ends_in_separator =
      !unit.unit.export_dir.empty() && unit.unit.export_dir.back() == kPathSeparator;
  return unit.unit.export_dir + (ends_in_separator ? "" : std::string(1, kPathSeparator)) + name;
}

void PackSheets::UnitDone(std::size_t unit, const UnitReport& report) {
  if (!report.IndexWritten()) return;
  // Indexes need not come in order: unit 3 done first makes four entries, the first three still
  // empty.
  if (sheets_.size() <= unit) sheets_.resize(unit + 1);
  const std::string path = UnitSheetPath(report, name_);
  try {
    WriteSheetPng(path, report, SheetSpritesOf(report), budget_);
    // Set only once the write has returned, so a failed sheet has an error and no file.
    sheets_[unit].file = path;
  } catch (const std::exception& error) {
    sheets_[unit].error = error.what();
  }
}

std::vector<UnitSheet> PackSheets::Sheets(std::size_t units) const {
  std::vector<UnitSheet> sheets = sheets_;
  // Taking the larger size never drops a recorded entry; with two recorded and five units, the
  // last three are empty.
  sheets.resize(std::max(units, sheets.size()));
  return sheets;
}

}  // namespace orlanvex::cli
