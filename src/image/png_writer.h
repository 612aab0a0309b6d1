// PNG files of ARGB pictures, laid out by stb_image_write (Debian's
// libstb-dev) and compressed by zlib at its fastest level, a large picture on
// the machine's hardware threads: the sprite sheet goes out this way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "image/surface32.h"

namespace orlanvex {

// A picture's samples as a PNG file holds them: rows top first, each pixel
// red, green, blue, and alpha when channels is 4. A large picture's rows can
// be filled on several threads, each its own rows, without a copy.
class PngSamples {
 public:
  // Room for the rows, not yet filled.
  PngSamples(int width, int height, int channels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Channels() const { return channels_; }
  std::size_t RowBytes() const { return static_cast<std::size_t>(width_) * channels_; }
  const std::uint8_t* Data() const { return bytes_.get(); }

  // Fills rows top to top + rows.Height() - 1 with the pixels of rows, as
  // wide as this picture. False when a pixel of rows is not opaque and there
  // is no alpha to keep it in: those rows then need a picture with alpha.
  bool PutRows(const Surface32& rows, int top);

 private:
  int width_, height_, channels_;
  std::unique_ptr<std::uint8_t[]> bytes_;
};

inline constexpr int kPngRgb = 3;
inline constexpr int kPngRgba = 4;

// The whole PNG file of samples.
std::vector<std::uint8_t> EncodePng(const PngSamples& samples);

// The whole PNG file of picture: 8-bit RGB when every pixel is opaque, RGBA
// otherwise.
std::vector<std::uint8_t> EncodePng(const Surface32& picture);

// Writes samples or picture as a PNG file at path, replacing it whole; raises
// Error naming the file and the reason.
void WritePngFile(const std::string& path, const PngSamples& samples);
void WritePngFile(const std::string& path, const Surface32& picture);

}  // namespace orlanvex
