// The colours a slot's sprites are cut and drawn with. Mostly the file's own
// palette; but in a Civilization III unit file (its header's mark) the
// entries from kGameEntriesFirst on are the game's own smoke, shadows and
// transparent key, whatever colours the file stores there, and an entry
// there that the sprite rules would keep as a figure colour is background
// instead: it neither widens the crop nor shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "image/palette.h"
#include "image/surface32.h"
#include "image/surface8.h"

namespace orlanvex {

inline constexpr std::size_t kGameEntriesFirst = 224;  // to the palette's end

// Entries 0 to kCivEntriesEnd - 1 are the civ's colours in the game's files.
inline constexpr std::size_t kCivEntriesEnd = 64;

struct SpriteColours {
  bool game_entries = false;   // the file is a Civilization III unit file
  std::optional<Palette> civ;  // a civ's palette, whose civ entries stand in for the file's

  bool ChangeAnything() const { return game_entries || civ.has_value(); }
};

// What the file's header says of its colours; nothing changes for bytes
// without a FLIC header or without Civilization III's mark.
SpriteColours SpriteColoursOf(std::span<const std::uint8_t> flic_bytes);

// The palette the sprite rules see instead of the file's own: the civ's
// entries first, then the game's entries made background.
Palette SpritePalette(const Palette& file_palette, const SpriteColours& colours);

// A converter's picture of `frame` (its pixels the colours of the frame's own
// palette, as ffmpeg's GIF is once checked against our decode) given the
// colours of `palette` instead, pixel by pixel through the frame's indices.
// Nothing happens where the sizes differ.
void RecolourAsIndexed(Surface32& picture, const Surface8& frame, const Palette& palette);

}  // namespace orlanvex
