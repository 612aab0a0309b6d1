/*
 * Decodes a PNG in memory through libpng's simplified API into 32-bit pixels, or returns libpng's
 * message with an empty picture.
 */
#include "support/png_decode.h"

#include <png.h>

#include <vector>

namespace orlanvex::test {

namespace {

// The signature (8), IHDR's length and type (8), width and height (8), and
// the bit depth (1) come before the colour type.
constexpr std::size_t kColourTypeAt = 25;

}  // namespace

DecodedPng DecodePng(std::span<const std::uint8_t> file) {
  DecodedPng decoded;
  // Taken from the raw bytes before libpng runs, so it is set even when decoding fails; 25 bytes
  // or fewer leave it 0.
  if (file.size() > kColourTypeAt) decoded.colour_type = file[kColourTypeAt];
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) {
    decoded.error = image.message;
    return decoded;
  }
  // Whatever the file's own colour type, libpng converts to four bytes a pixel, so pixel 2 starts
  // at byte 8.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) {
    decoded.error = image.message;
    return decoded;
  }
  decoded.picture.SetSize(static_cast<int>(image.width), static_cast<int>(image.height));
  for (std::size_t i = 0; i < decoded.picture.Pixels().size(); ++i) {
    const std::uint8_t* p = rgba.data() + 4 * i;
    decoded.picture.Pixels()[i] = MakeArgb(p[0], p[1], p[2], p[3]);
  }
  return decoded;
}

}  // namespace orlanvex::test
