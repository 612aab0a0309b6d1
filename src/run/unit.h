// A unit: one animation set converted into one export folder, as a value the
// front ends build once before a run: its slots' files, where each came
// from, and what was found wrong while it was put together. A single run is
// a list of one unit; a pack, a list of many.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orlanvex {

// Where a slot's file came from, for the log, the summary and the report.
enum class SlotSource {
  kSlotOption,  // the command line's option named for the slot (--walk FILE)
  kGivenFile,   // picked or dropped on the slot's box in the window
  kNameRule,    // its file name named the slot (slot_file_names.h)
  kIniKey,      // a key of the unit's INI named the file (slot_mapping.h)
};

struct UnitSlot {
  UnitSlot() = default;
  // Only an INI's slot has a key, and only such a slot can lie outside.
  UnitSlot(int slot_number, std::string slot_file, SlotSource slot_source, std::string ini_key = {},
           std::string outside_folder = {}, std::string slot_failure = {})
      : slot(slot_number),
        file(std::move(slot_file)),
        source(slot_source),
        key(std::move(ini_key)),
        outside(std::move(outside_folder)),
        failure(std::move(slot_failure)) {}

  int slot = 0;  // 1..13
  std::string file;
  SlotSource source = SlotSource::kGivenFile;
  std::string key;  // the INI key that named the file, e.g. "RUN"; empty otherwise
  // The folder the INI's path climbed out of to reach the file (the pack's,
  // or a lone unit's own); empty when the file lies inside it. Read all the
  // same: sharing files across unit folders is how modders work.
  std::string outside;
  // Why the slot fails before any work, naming the INI, the key and the file:
  // the INI names a file that is missing, refused or unreadable. The unit's
  // other slots convert all the same; empty for a slot to be converted.
  std::string failure;
};

struct Unit {
  std::string name = ".";        // a pack's unit: its path under the pack folder
  std::string folder;            // where its files were found; empty when given one by one
  std::string export_dir;        // where its sprites and liste.txt go
  std::string ini;               // the INI that named its slots; empty when file names did
  std::vector<UnitSlot> filled;  // the filled slots, in table order
  std::vector<std::string> skipped_files;  // files whose names fit no slot
  // Why the unit cannot be converted, found while it was put together (two
  // files named for one slot, a file that cannot be read); each names its file.
  std::vector<std::string> problems;
};

// "option", "file", "name", "ini": how the report and the summary name a source.
std::string_view SlotSourceName(SlotSource source);

}  // namespace orlanvex
