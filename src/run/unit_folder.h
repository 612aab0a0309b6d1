// One unit folder made into a Unit: its slots from its Civilization III INI
// when it has one, else from its FLIC files' names. Whatever keeps the unit
// from converting goes into Unit::problems, each naming its file (and for an
// INI the INI, the key and the value), so that a pack's other units go on.
#pragma once

#include <string>
#include <vector>

#include "run/slot_mapping.h"
#include "run/unit.h"
#include "run/unit_ini.h"

namespace orlanvex {

// True for a path whose file name ends in .ini, letter case aside.
bool IsIniFileName(const std::string& path);

// A folder's INI: "<Folder>.ini" in any letter case, else its only .ini.
struct FolderIni {
  std::string path;     // empty when there is none to take
  std::string problem;  // several INIs and none named after the folder
};
FolderIni IniOfFolder(const std::string& folder);

// The names of the FLIC files directly in folder, sorted: every entry that
// is no folder, so that a pipe or a broken link named walk.flc is reported
// rather than passed over.
std::vector<std::string> FlicFileNamesIn(const std::string& folder);

// The slots ini gives unit (its folder and ini set): per slot not yet filled
// the first of the mapping's keys the INI gives a value. A file found outside
// root is read, and its slot says so.
void FillSlotsFromIni(Unit& unit, const UnitIniFile& ini, const SlotMapping& mapping,
                      const std::string& root);

// The slots not yet filled that the names in unit's folder fill; the files
// that fit none are skipped. A slot named twice, a file that cannot be read,
// or no slot at all is a problem.
void FillSlotsByName(Unit& unit, const std::vector<std::string>& names);

// Every file the INI's [Animations] names below folder, used by a slot or
// not, as LookUpIniPath finds it; absolute values left out.
std::vector<std::string> FilesNamedBy(const UnitIni& ini, const std::string& folder);

// An INI file, or a unit folder (its INI, else its FLIC files by name), as
// one unit loaded alone; named after its folder, exporting into the folder
// of its name in export_root (UnitExportFolder). Paths climbing
// out of the unit's folder are flagged as outside it. The given slots (a
// command line's slot options) override the folder's: their keys are never
// looked up and no file of the folder is taken for them by its name, so a
// file the INI names wrongly is no reason to fail a slot filled by hand.
Unit UnitFromIniOrFolder(const std::string& ini_or_folder, const SlotMapping& mapping,
                         const std::string& export_root, const std::vector<UnitSlot>& given = {});

}  // namespace orlanvex
