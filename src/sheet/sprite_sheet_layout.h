// The sprite sheet's layout: where everything a run wrote goes on one
// picture, at scale 1. A heading per converted slot (caption, file, frame
// count), under it a row per sprite number in the order written, labelled
// with the number and the direction block it came from, its frames left to
// right in cells as wide as the row's widest frame, each frame placed so
// that its centre point (CenterX, CenterY of its index lines) falls on the
// cell's anchor, so a figure whose crop moves shows it. Computed once, without any
// toolkit: the command line renders it into a PNG file, the windows draw it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "convert/index_lines.h"
#include "image/surface32.h"
#include "run/run_report.h"

namespace orlanvex {

// A sprite of a slot's index lines, with the size of its file.
struct SheetSpriteSource {
  int sprite_number = 0;
  std::size_t frame = 0;  // N of "S:N"
  int centre_x = 0, centre_y = 0;
  int width = 0, height = 0;
  bool blank = false;  // a 1 x 1 black frame: the animation frame held no figure
};

// A line of text, its top left corner at (left, top).
struct SheetLabel {
  int left = 0, top = 0;
  std::string text;
};

struct SheetFrame {
  std::string file;       // the sprite file's name, e.g. "5_0.bmp"
  PixelRect rect;         // where the sprite's pixels go
  PixelRect centre_mark;  // a short tick above the cell, on the centre point's column
  PixelRect blank_mark;   // for a blank frame a ring around its pixel; empty otherwise
  bool blank = false;
};

struct SheetRow {
  int slot = 0;
  int sprite_number = 0;
  int direction_block = 0;  // the block of eight the frames came from: 1, 0, 7, 6 or 5
  int frame_delay_ms = 0;
  PixelRect cells;     // the cells, side by side
  PixelRect strip;     // all the row draws beside its labels: cells, ticks, rings
  int cell_width = 0;  // every cell's width; cells stand kCellGap apart
  std::vector<SheetFrame> frames;
};

struct SheetLayout {
  int width = 0, height = 0;
  std::vector<SheetLabel> labels;  // the count line, the headings and the row labels
  std::vector<SheetRow> rows;      // in the order written
  std::size_t sprite_count = 0;
  std::size_t blank_count = 0;
};

inline constexpr int kSheetMargin = 8;
inline constexpr int kSheetCellGap = 8;
inline constexpr int kDefaultFrameDelayMs = 100;  // for an animation whose file gives none

// The entries of a slot's index lines, in their order; raises Error naming
// source and the line that is not "S:N", "CenterX:x", "CenterY:y".
std::vector<SheetSpriteSource> ParseSheetIndex(const IndexLines& lines, const std::string& source);

// slots: a unit's report's slots, in table order, each headed by its caption,
// file and frames, or its failure; sprites[i]: the entries of slot i's index
// lines with their sizes, in their order. A slot that gave no sprite gets
// its heading and no row.
SheetLayout LayOutSheet(const std::vector<SlotReport>& slots,
                        const std::vector<std::vector<SheetSpriteSource>>& sprites);

// The direction block that sprite number's frames came from.
int DirectionBlockOf(int sprite_number);

}  // namespace orlanvex
