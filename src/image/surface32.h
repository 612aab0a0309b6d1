// Surface32: a 32-bit ARGB image, rows top first with no gap between rows.
// Stands in for the 32-bit bitmap the sprites are made in and previewed from.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "image/argb.h"
#include "image/surface8.h"

namespace orlanvex {

// Left/top inclusive, right/bottom exclusive.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const PixelRect&) const = default;
};

class Surface32 {
 public:
  Surface32() = default;
  Surface32(int width, int height);

  // A negative size is stored as 0. Resizing keeps no pixels: the surface is
  // cleared to 0 at its new size.
  void SetWidth(int width);
  void SetHeight(int height);
  void SetSize(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // Guarded access: a read outside gives 0, a write outside does nothing.
  Argb Pixel(int x, int y) const;
  void SetPixel(int x, int y, Argb colour);

  void Clear(Argb colour);

  // Takes the bitmap's size, then every pixel its palette colour with alpha 255.
  void AssignIndexed(const Surface8& bitmap);

  // Plain copy of src's rectangle onto this surface's rectangle (same size).
  // Raises Error when either surface is empty or a rectangle leaves its surface.
  void CopyRect(const Surface32& src, const PixelRect& src_rect, const PixelRect& dst_rect);

  std::span<const Argb> Pixels() const { return pixels_; }
  std::span<Argb> Pixels() { return pixels_; }

  friend bool operator==(const Surface32&, const Surface32&) = default;

 private:
  void Reallocate();

  int width_ = 0;
  int height_ = 0;
  std::vector<Argb> pixels_;
};

}  // namespace orlanvex
