// Reading back the sprite files the run writes: uncompressed 32-bit BMPs,
// top row first or bottom row first. The sprite sheet is drawn from them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "image/surface32.h"

namespace orlanvex {

// The picture of a sprite file's bytes; raises Error naming name and what is
// wrong when the bytes are no uncompressed 32-bit BMP or are cut short.
Surface32 DecodeSpriteFile(std::span<const std::uint8_t> bytes, const std::string& name);

// Reads and decodes path; raises Error naming the file and the reason.
Surface32 ReadSpriteFile(const std::string& path);

}  // namespace orlanvex
