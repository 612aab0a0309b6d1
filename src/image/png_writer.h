// PNG files of ARGB pictures, encoded by stb_image_write (Debian's libstb-dev):
// the sprite sheet goes out this way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/surface32.h"

namespace orlanvex {

// The whole PNG file of picture: 8-bit RGB when every pixel is opaque, RGBA otherwise.
std::vector<std::uint8_t> EncodePng(const Surface32& picture);

// Writes picture as a PNG file at path, replacing it whole; raises Error
// naming the file and the reason.
void WritePngFile(const std::string& path, const Surface32& picture);

}  // namespace orlanvex
