// The colours of an 8-bit picture: 256 RGB entries, as FLIC and GIF files
// give them (a table shorter than 256 is padded with black).
#pragma once

#include <array>
#include <cstdint>

namespace orlanvex {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette = std::array<Rgb, 256>;

}  // namespace orlanvex
