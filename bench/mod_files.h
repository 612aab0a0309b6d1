// The Civilization III mod the pack benchmarks convert: units UnitNNN, each a
// folder with its INI naming eight FLC files, every file 8 directions x 15
// frames (and a ring frame after each direction) of a figure about 60 x 80
// pixels, as the game's own units are.
#pragma once

#include <string>

namespace orlanvex::test {

inline constexpr int kModSlots = 8;

// Writes units unit folders into folder, which it makes.
void WriteCiv3Mod(const std::string& folder, int units);

}  // namespace orlanvex::test
