// A unit: one animation set converted into one export folder, as a value the
// front ends build once before a run: its slots' files, where each came
// from, and what was found wrong while it was put together. A single run is
// a list of one unit; a pack, a list of many.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orlanvex {

// Where a slot's file came from, for the log, the summary and the report.
enum class SlotSource {
  kSlotOption,  // the command line's option named for the slot (--walk FILE)
  kGivenFile,   // picked or dropped on the slot's box in the window
  kNameRule,    // its file name named the slot (slot_file_names.h)
};

struct UnitSlot {
  int slot = 0;  // 1..13
  std::string file;
  SlotSource source = SlotSource::kGivenFile;
};

struct Unit {
  std::string name = ".";        // a pack's unit: its path under the pack folder
  std::string folder;            // where its files were found; empty when given one by one
  std::string export_dir;        // where its sprites and liste.txt go
  std::vector<UnitSlot> filled;  // the filled slots, in table order
  std::vector<std::string> skipped_files;  // files whose names fit no slot
  // Why the unit cannot be converted, found while it was put together (two
  // files named for one slot, a file that cannot be read); each names its file.
  std::vector<std::string> problems;
};

// "option", "file", "name": how the report and the summary name a source.
std::string_view SlotSourceName(SlotSource source);

}  // namespace orlanvex
