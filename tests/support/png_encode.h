// Whole pictures as PNG files, for the tests' checks and the screenshots the
// documentation keeps: one piece of rows, on one thread, in the smallest
// form that holds the picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/surface32.h"

namespace orlanvex::test {

// The whole PNG file of picture: indexed when it has at most 256 colours,
// all opaque; RGB when it has more, all opaque; RGBA otherwise. Raises Error
// for a picture of no pixels.
std::vector<std::uint8_t> EncodePng(const Surface32& picture);

// Writes picture's PNG file at path, replacing it whole; raises Error naming
// the file and the reason.
void WritePngFile(const std::string& path, const Surface32& picture);

}  // namespace orlanvex::test
