// Surface8: a picture of palette indices, a byte a pixel, rows top first with
// no gap between rows, and the palette they index. A frame decoded from a
// FLIC or GIF file carries its own palette; a picture indexed through a
// palette kept beside it (the sprite sheet's, as an indexed PNG file stores
// it: a quarter of the bytes of its ARGB twin) leaves this one black.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "image/palette.h"

namespace orlanvex {

class Surface8 {
 public:
  Surface8() = default;
  Surface8(int width, int height) { SetSize(width, height); }

  // A negative size is stored as 0; the pixels become index 0, the palette
  // stays as it was.
  void SetSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  void Clear(std::uint8_t index) { std::fill(pixels_.begin(), pixels_.end(), index); }

  std::span<const std::uint8_t> Pixels() const { return pixels_; }
  std::span<std::uint8_t> Pixels() { return pixels_; }

  // The colour of each index; entries past a file's active table are black.
  const Palette& Colours() const { return palette_; }
  Palette& Colours() { return palette_; }

  friend bool operator==(const Surface8&, const Surface8&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  Palette palette_{};
};

}  // namespace orlanvex
