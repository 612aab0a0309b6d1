// A decoded GIF frame as the converter's images are read: 8-bit palette
// indices, top row first, and a 256-entry palette (the frame's active colour
// table, then black).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace orlanvex {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette = std::array<Rgb, 256>;

struct IndexedBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;  // width * height, row y at y * width
  Palette palette{};                  // entries past the active table are black
};

}  // namespace orlanvex
