#include "run/unit_folder.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "convert/joined_text.h"
#include "convert/slot_flic.h"
#include "platform/file_system.h"
#include "run/ascii_case.h"
#include "run/export_folder.h"
#include "run/ini_path.h"
#include "run/slot_file_names.h"

namespace orlanvex {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIniExtension = ".ini";

bool IsIniName(const std::string& name) {
  // A file called just ".ini" has no name before its extension and does not count.
  return name.size() > kIniExtension.size() && EndsWithIgnoringAsciiCase(name, kIniExtension);
}

// The folder's own name, also for "Archer/" and "Archer/.".
std::string FolderName(const std::string& folder) {
  fs::path path = ToFsPath(folder).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  // "." and ".." name no folder by themselves, so the absolute path is needed to find the real
  // name.
  if (path.filename() == "." || path.filename() == "..") {
    std::error_code ec;
    path = fs::absolute(path, ec).lexically_normal();
    // Normalising "/Units/Archer/." leaves "/Units/Archer/", whose last part is empty, so the
    // parent is taken here as well.
    if (!path.has_filename()) path = path.parent_path();
  }
  return FromFsPath(path.filename());
}

// The sorted names of the entries directly in folder that are no folder and
// whose names fit: a pipe or a broken link among them is reported later
// rather than passed over.
std::vector<std::string> FileNamesIn(const std::string& folder,
                                     bool (*fits)(const std::string& name)) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(ToFsPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code status_ec;
    if (it->is_directory(status_ec)) continue;
    const std::string name = FromFsPath(it->path().filename());
    if (fits(name)) names.push_back(name);
  }
  // Directory order is unspecified; sorting makes the lists and the messages built from them the
  // same on each run.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> IniNamesIn(const std::string& folder) {
  return FileNamesIn(folder, IsIniName);
}

// "ICBM/" is "ICBM", so that no message names "ICBM//ICBM.ini".
std::string WithoutTrailingSeparators(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == kPathSeparator)) {
    folder.pop_back();
  }
  return folder;
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return WithoutTrailingSeparators(folder) + kPathSeparator + name;
}

// The folder that holds a unit folder given alone: its INI's paths into
// sibling folders (..\Worker\WorkerRoad.amb) are the game's own layout.
std::string HoldingFolder(const std::string& folder) {
  std::error_code ec;
  fs::path path = fs::absolute(ToFsPath(folder), ec).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  return FromFsPath(path.parent_path());
}

// "<ini>: RUN=Anims\Run.flc: why": the INI, the key and its value in front.
std::string IniSlotProblem(const Unit& unit, const std::string& key, const std::string& value,
                           const std::string& reason) {
  return unit.ini + ": " + key + "=" + value + ": " + reason;
}

// Walk and Run both read RUN: its problem is said once.
void AddProblemOnce(Unit& unit, std::string problem) {
  if (std::find(unit.problems.begin(), unit.problems.end(), problem) == unit.problems.end()) {
    unit.problems.push_back(std::move(problem));
  }
}

// The slot's file from the first of its keys with a value, or nothing.
bool Filled(const Unit& unit, int slot) {
  return std::any_of(unit.filled.begin(), unit.filled.end(),
                     [slot](const UnitSlot& filled) { return filled.slot == slot; });
}

// A file the INI names that is missing, refused or unreadable fails its slot
// alone: a mod may ship a unit without every file its INI names.
void FillSlotFromKeys(Unit& unit, int slot, const UnitIni& ini,
                      const std::vector<std::string>& keys, const std::string& root) {
  for (const std::string& key : keys) {
    const std::optional<std::string> value = ini.Value(key);
    if (!value || value->empty()) continue;
    if (ini.not_text.contains(AsciiUpperCased(key))) {
      AddProblemOnce(unit, IniSlotProblem(unit, key, *value,
                                          "the name is no text in UTF-8 or Windows-1252 | název "
                                          "není text v UTF-8 ani ve Windows-1252"));
      return;
    }
    if (IsAbsoluteIniPath(*value)) {
      unit.filled.push_back(
          {slot,
           *value,
           SlotSource::kIniKey,
           key,
           {},
           IniSlotProblem(unit, key, *value,
                          "an absolute path; refused, never opened | absolutní cesta; "
                          "odmítnuta, nikdy neotevřena")});
      return;
    }
    const std::string file = LookUpIniPath(unit.folder, *value);
    const std::string outside = LiesOutside(file, root) ? root : std::string();
    const std::optional<std::string> problem = FlicFileUnreadable(file);
    unit.filled.push_back({slot, file, SlotSource::kIniKey, key, outside,
                           problem ? IniSlotProblem(unit, key, *value, *problem) : std::string()});
    return;
  }
}

}  // namespace

FolderIni IniOfFolder(const std::string& folder) {
  const std::vector<std::string> names = IniNamesIn(folder);
  if (names.empty()) return {};
  const std::string own = FolderName(folder) + std::string(kIniExtension);
  const auto named = std::find_if(names.begin(), names.end(), [&own](const std::string& name) {
    return SameIgnoringAsciiCase(name, own);
  });
  if (named != names.end()) return {InFolder(folder, *named), {}};
  if (names.size() == 1) return {InFolder(folder, names.front()), {}};
  const std::string listed = JoinedText(names, ", ");
  return {{},
          folder + ": several INI files (" + listed + "), none named " + own +
              "; keep one, or name one after the folder | několik souborů INI (" + listed +
              "), žádný se nejmenuje " + own +
              "; nechte jeden, nebo jeden pojmenujte podle "
              "adresáře"};
}

std::vector<std::string> FlicFileNamesIn(const std::string& folder) {
  return FileNamesIn(folder, IsFlicFileName);
}

void FillSlotsFromIni(Unit& unit, const UnitIniFile& ini, const SlotMapping& mapping,
                      const std::string& root) {
  if (!ini.error.empty()) {
    unit.problems.push_back(ini.error);
    return;
  }
  if (!ini.ini.has_animations) {
    // A UTF-16 file that is no INI reads as nothing: saying how it was read
    // tells a modder why a section they see in their editor was not found.
    const bool utf16 = ini.ini.utf16;
    unit.problems.push_back(
        unit.ini + ": no [Animations] section" + (utf16 ? " in its UTF-16 text" : "") +
        ", so no file for any slot | sekce [Animations] " + (utf16 ? "v textu UTF-16 " : "") +
        "chybí, žádná animace tedy nemá soubor");
    return;
  }
  for (const auto& row : kSlots) {
    if (Filled(unit, row.slot)) continue;
    FillSlotFromKeys(unit, row.slot, ini.ini, mapping.keys[row.slot - 1], root);
  }
  if (unit.filled.empty() && unit.problems.empty()) {
    unit.problems.push_back(unit.ini +
                            ": [Animations] names no file for a slot | [Animations] neuvádí "
                            "soubor pro žádnou animaci");
  }
}

void FillSlotsByName(Unit& unit, const std::vector<std::string>& names) {
  std::map<int, std::vector<std::string>> by_slot;
  for (const std::string& name : names) {
    const std::string path = InFolder(unit.folder, name);
    if (const std::optional<int> slot = SlotForFilePath(path)) {
      if (!Filled(unit, *slot)) by_slot[*slot].push_back(path);
    } else {
      unit.skipped_files.push_back(path);
    }
  }
  for (const auto& [slot, paths] : by_slot) {
    if (paths.size() == 1) {
      unit.filled.push_back({slot, paths.front(), SlotSource::kNameRule});
    } else {
      const std::string name(kSlots[slot - 1].gif_name);
      unit.problems.push_back(JoinedText(paths, ", ") + ": all named for the slot " + name +
                              ", which takes one file | všechny mají název animace " + name +
                              ", která bere jen jeden soubor");
    }
  }
  // Looked at before any work, so that a unit never half converts for a
  // file that was never there to read.
  for (const UnitSlot& slot : unit.filled) {
    if (slot.source != SlotSource::kNameRule) continue;
    if (const std::optional<std::string> problem = FlicFileUnreadable(slot.file)) {
      unit.problems.push_back(*problem);
    }
  }
  if (unit.filled.empty() && unit.problems.empty()) {
    unit.problems.push_back(unit.folder +
                            ": no file named for a slot | žádný soubor nemá název animace");
  }
}

std::vector<std::string> FilesNamedBy(const UnitIni& ini, const std::string& folder) {
  std::vector<std::string> files;
  // The same file named by two keys is listed twice.
  for (const auto& [key, value] : ini.animations) {
    if (!value.empty() && !IsAbsoluteIniPath(value)) files.push_back(LookUpIniPath(folder, value));
  }
  return files;
}

bool IsIniFileName(const std::string& path) {
  return IsIniName(FromFsPath(ToFsPath(path).filename()));
}

Unit UnitFromIniOrFolder(const std::string& ini_or_folder, const SlotMapping& mapping,
                         const std::string& export_root, const std::vector<UnitSlot>& given) {
  Unit unit;
  unit.filled = given;
  FolderIni ini;
  if (DirectoryExists(ini_or_folder)) {
    unit.folder = WithoutTrailingSeparators(ini_or_folder);
    ini = IniOfFolder(unit.folder);
  } else {
    const fs::path parent = ToFsPath(ini_or_folder).parent_path();
    unit.folder = parent.empty() ? "." : FromFsPath(parent);
    ini.path = ini_or_folder;
  }
  unit.name = FolderName(unit.folder);
  unit.export_dir = UnitExportFolder(export_root, unit.name);
  if (!ini.problem.empty()) {
    unit.problems.push_back(ini.problem);
  } else if (!ini.path.empty()) {
    unit.ini = ini.path;
    FillSlotsFromIni(unit, ReadUnitIni(ini.path), mapping, HoldingFolder(unit.folder));
  } else {
    FillSlotsByName(unit, FlicFileNamesIn(unit.folder));
  }
  std::stable_sort(unit.filled.begin(), unit.filled.end(),
                   [](const UnitSlot& a, const UnitSlot& b) { return a.slot < b.slot; });
  return unit;
}

}  // namespace orlanvex
