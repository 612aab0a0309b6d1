// A civ's palette file for tests: a 1 x 1 PCX picture whose 256-colour
// palette gives entry i the colour (i, green, blue).
#pragma once

#include <cstdint>
#include <string>

namespace orlanvex::test {

inline std::string PcxPaletteFile(std::uint8_t green, std::uint8_t blue) {
  std::string bytes(128, '\0');
  bytes[0] = 0x0A, bytes[1] = 5, bytes[2] = 1, bytes[3] = 8, bytes[65] = 1, bytes[66] = 2;
  bytes += std::string("\x07\xC1\xFF\x0C", 4);
  for (int i = 0; i < 256; ++i) {
    bytes += {static_cast<char>(i), static_cast<char>(green), static_cast<char>(blue)};
  }
  return bytes;
}

}  // namespace orlanvex::test
