// What the sprite sheet is drawn from: the converted slots of a run, each
// with the facts its heading shows and its own index lines, and the export
// folder the sprite files are read back from, made from a unit's report.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "convert/index_lines.h"
#include "image/colour_table.h"
#include "image/surface8.h"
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

// Sprites already in palette indices, which the sheet need not read.
struct SheetSprites {
  // By the path of their file, as indices into colours' palette.
  std::map<std::string, Surface8> pictures;
  // Of every picture, in writing order; unusable, and no pictures kept, once
  // they had too many.
  ColourTable colours;
};

// The sprites the unit's slots kept as they made them, in one palette: each
// slot's colours after the slots' before it, so that the palette is the one
// reading the files in writing order gives. None when a slot kept none.
SheetSprites SheetSpritesOf(const UnitReport& unit);

}  // namespace orlanvex
