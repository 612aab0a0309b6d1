// The unit the whole-process benchmarks convert: one FLIC file per slot,
// named after the slot's GIF name (walk.flc, run.flc, ...), each 120 frames
// of 240 x 240 drawn by the unit figure; thirteen of them are the largest
// run the program is made for.
#pragma once

#include <string>
#include <vector>

#include "run/slot_table.h"

namespace orlanvex::test {

inline constexpr int kUnitFrames = 120;
inline constexpr int kUnitSize = 240;

// Writes the files of the first slot_count slots into folder, which must
// exist, and returns their paths in slot order.
std::vector<std::string> WriteUnitFiles(const std::string& folder, int slot_count = kSlotCount);

}  // namespace orlanvex::test
