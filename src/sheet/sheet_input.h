// What the sprite sheet is drawn from: the converted slots of a run, each
// with the facts its heading shows and its own index lines, and the export
// folder the sprite files are read back from, made from a unit's report.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "convert/index_lines.h"
#include "run/run_report.h"

namespace orlanvex {

// A filled slot, as the sheet shows it: converted, or failed with its reason.
struct SheetSlot {
  int slot = 0;                 // 1..13
  std::string caption;          // the slot's name, e.g. "Run / Běh"
  std::string file;             // the slot's FLIC file as given; the heading shows its name
  std::size_t frame_count = 0;  // the animation's frames
  int frame_delay_ms = 0;       // the file header's delay between frames; 0 when none
  IndexLines index_lines;       // the slot's own three lines per sprite, in writing order
  std::string failure;          // why it failed, its first line; empty when it converted
};

struct SheetInput {
  std::string export_dir;            // where the sprite files are read from
  std::vector<SheetSlot> converted;  // the filled slots, in table order

  // The sprites the slots' index lines name.
  std::size_t SpriteCount() const;
};

// The unit's slots, converted or failed, with its export folder.
SheetInput SheetInputOf(const UnitReport& unit);

}  // namespace orlanvex
