/*
 * Keeps a pixel vector in step with its width and height. The constructor, the size setters and
 * AssignIndexed all go through SetSize, which ends in Reallocate, so the vector holds exactly
 * width times height pixels. The bounds checks and row arithmetic rely on that.
 */
#include "image/surface32.h"

#include <algorithm>
#include <cstddef>

#include "platform/error.h"

namespace orlanvex {

Surface32::Surface32(int width, int height) {
  SetSize(width, height);
}

void Surface32::SetWidth(int width) {
  // Even an unchanged width clears the picture.
  SetSize(width, height_);
}

void Surface32::SetHeight(int height) {
  SetSize(width_, height);
}

void Surface32::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  Reallocate();
}

void Surface32::Reallocate() {
  // Widened before multiplying: 50000 by 50000 pixels would overflow a 32-bit int.
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  pixels_.assign(count, 0);
}

Argb Surface32::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Surface32::SetPixel(int x, int y, Argb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void Surface32::Clear(Argb colour) {
  std::fill(pixels_.begin(), pixels_.end(), colour);
}

void Surface32::AssignIndexed(const Surface8& bitmap) {
  // Comes first, as the transform below writes one pixel per index without checking for room.
  SetSize(bitmap.Width(), bitmap.Height());
  // Resolve the palette once: 256 lookups instead of one shift-and-or per pixel.
  std::array<Argb, 256> colours;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Rgb& c = bitmap.Colours()[i];
    colours[i] = MakeArgb(c.r, c.g, c.b);
  }
  std::transform(bitmap.Pixels().begin(), bitmap.Pixels().end(), pixels_.begin(),
                 [&colours](std::uint8_t index) { return colours[index]; });
}

namespace {

bool Inside(const PixelRect& r, const Surface32& s) {
  // Right and bottom are exclusive, so they may equal the size; an empty rectangle passes, a
  // reversed one does not.
  return r.left >= 0 && r.top >= 0 && r.right <= s.Width() && r.bottom <= s.Height() &&
         r.left <= r.right && r.top <= r.bottom;
}

}  // namespace

void Surface32::CopyRect(const Surface32& src, const PixelRect& src_rect,
                         const PixelRect& dst_rect) {
  // Refused separately, since Inside accepts a 0 by 0 rectangle on an empty surface.
  if (Empty() || src.Empty()) throw Error("Cannot copy between empty surfaces");
  // Both rectangles are checked before the first write, so a refused copy changes nothing.
  if (!Inside(src_rect, src) || !Inside(dst_rect, *this) || src_rect.Width() != dst_rect.Width() ||
      src_rect.Height() != dst_rect.Height()) {
    throw Error("Rectangle copy outside its surface or between different sizes");
  }
  const int w = src_rect.Width();
  for (int row = 0; row < src_rect.Height(); ++row) {
    const Argb* from =
        &src.pixels_[static_cast<std::size_t>(src_rect.top + row) * src.width_ + src_rect.left];
    Argb* to = &pixels_[static_cast<std::size_t>(dst_rect.top + row) * width_ + dst_rect.left];
    std::copy(from, from + w, to);
  }
}

}  // namespace orlanvex
