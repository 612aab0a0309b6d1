// The civ colours' drop-down: which item stands for which CivColours. Its
// items are the file's own colours, civs 0 to 31, and, once a PCX file has
// been picked, that file last.
#pragma once

#include <string>
#include <vector>

#include "run/civ_colours.h"

namespace orlanvex {

inline constexpr int kOwnColoursIndex = 0;
inline constexpr int kPaletteFileIndex = kCivCount + 1;

// The items the drop-down lists; file: the PCX file picked, empty when none.
std::vector<std::string> CivChoiceItems(const std::string& file);

// The item that shows colours.
int CivChoiceIndex(const CivColours& colours);

// What the item at index asks for; the file's own for an index the items
// do not have (nothing selected).
CivColours CivColoursAt(int index, const std::string& file);

}  // namespace orlanvex
