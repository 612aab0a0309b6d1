// The sprite file: an uncompressed 32-bit top-down BMP, 54-byte header, pixels
// blue, green, red, alpha, no row padding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/surface32.h"

namespace orlanvex {

constexpr std::uint32_t kSpriteHeaderSize = 54;

// The whole file image of a surface.
std::vector<std::uint8_t> EncodeSpriteFile(const Surface32& sprite);

// Writes the sprite to path by WriteFileOnce: in a run, once, new, into the
// unit's staging folder. Raises Error naming the file and the system's
// reason when it cannot be created or written in full.
void WriteSpriteFile(const std::string& path_utf8, const Surface32& sprite);

}  // namespace orlanvex
