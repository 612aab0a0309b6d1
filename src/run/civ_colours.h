// Which civilization's colours a unit's sprites take: the file's own, the
// game's civ N (0-31), looked up as Palettes/ntpNN.pcx in the folder that
// holds the unit's folder (the game's Art/Units/Palettes/), letter case
// aside, or a PCX file named by its path. Entries 0-63 of the unit's palette
// are the civ's colours in the game; the civ's palette gives them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "image/palette.h"
#include "run/unit.h"

namespace orlanvex {

inline constexpr int kCivCount = 32;

struct CivColours {
  std::optional<int> number;  // 0..kCivCount - 1
  std::string file;           // a PCX file; empty when number or nothing is given

  bool Given() const { return number.has_value() || !file.empty(); }
  friend bool operator==(const CivColours&, const CivColours&) = default;
};

// "5" is civ 5, anything else a PCX file's path. Nothing for a number past
// the game's civs or for nothing at all; error then says so.
std::optional<CivColours> CivColoursNamed(std::string_view text, std::string& error);

// The civ's palette for the unit's sprites: nothing when none is given, or
// why it cannot be had, naming the PCX file.
struct CivPalette {
  std::optional<Palette> palette;
  std::string error;  // empty when the palette was read or none was given
};
CivPalette CivPaletteFor(const CivColours& colours, const Unit& unit);

}  // namespace orlanvex
