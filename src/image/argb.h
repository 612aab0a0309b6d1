// ARGB colour as the sprites and the preview hold it: alpha in bits 24-31,
// red 16-23, green 8-15, blue 0-7; in memory (little-endian) blue, green, red, alpha.
#pragma once

#include <cstdint>

namespace orlanvex {

using Argb = std::uint32_t;

constexpr Argb kOpaqueBlack = 0xFF000000;

constexpr Argb MakeArgb(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  return (Argb{a} << 24) | (Argb{r} << 16) | (Argb{g} << 8) | Argb{b};
}
constexpr std::uint8_t RedOf(Argb c) {
  return (c >> 16) & 0xFF;
}
constexpr std::uint8_t GreenOf(Argb c) {
  return (c >> 8) & 0xFF;
}
constexpr std::uint8_t BlueOf(Argb c) {
  return c & 0xFF;
}
constexpr std::uint8_t AlphaOf(Argb c) {
  return (c >> 24) & 0xFF;
}

}  // namespace orlanvex
