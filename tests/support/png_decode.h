// PNG files decoded by libpng, which checks every chunk's checksum and the
// image data's, for the tests to compare with the pictures they were made of.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "image/surface32.h"

namespace orlanvex::test {

// The colour types of a PNG header.
inline constexpr int kPngTypeRgb = 2;
inline constexpr int kPngTypeIndexed = 3;
inline constexpr int kPngTypeRgba = 6;

struct DecodedPng {
  Surface32 picture;    // empty when the file could not be decoded
  int colour_type = 0;  // as its header gives it
  std::string error;    // libpng's reason when it could not
};

DecodedPng DecodePng(std::span<const std::uint8_t> file);

}  // namespace orlanvex::test
