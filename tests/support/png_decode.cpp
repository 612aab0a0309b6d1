#include "support/png_decode.h"

#include <stb_image.h>

namespace orlanvex::test {

namespace {

// The signature (8), IHDR's length and type (8), width and height (8), and
// the bit depth (1) come before the colour type.
constexpr std::size_t kColourTypeAt = 25;

}  // namespace

DecodedPng DecodePng(std::span<const std::uint8_t> file) {
  DecodedPng decoded;
  if (file.size() > kColourTypeAt) decoded.colour_type = file[kColourTypeAt];
  int width = 0, height = 0, channels = 0;
  unsigned char* rgba = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width,
                                              &height, &channels, 4);
  if (rgba == nullptr) {
    decoded.error = stbi_failure_reason();
    return decoded;
  }
  decoded.picture.SetSize(width, height);
  for (std::size_t i = 0; i < decoded.picture.Pixels().size(); ++i) {
    const unsigned char* p = rgba + 4 * i;
    decoded.picture.Pixels()[i] = MakeArgb(p[0], p[1], p[2], p[3]);
  }
  stbi_image_free(rgba);
  return decoded;
}

}  // namespace orlanvex::test
