// Surface8: a picture of palette indices, a byte a pixel, rows top first with
// no gap between rows. A picture of few colours is drawn this way when it is
// bound for a file that stores it through a palette: a quarter of the bytes
// of its ARGB twin.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orlanvex {

class Surface8 {
 public:
  Surface8() = default;
  Surface8(int width, int height) { SetSize(width, height); }

  // A negative size is stored as 0; the pixels become index 0.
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

  friend bool operator==(const Surface8&, const Surface8&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace orlanvex
