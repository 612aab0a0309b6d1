// What the sprite sheet is drawn from besides a unit's report, whose slots
// give the headings and index lines and whose export folder holds the
// sprite files: the sprites the slots kept as they made them, in one palette.
#pragma once

#include <map>
#include <string>

#include "image/colour_table.h"
#include "image/surface8.h"
#include "run/run_report.h"

namespace orlanvex {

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
