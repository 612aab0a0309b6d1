// What a FLIC reader should decode from a spec of the FLIC writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/flic_writer.h"

namespace orlanvex::test {

// A spec's frame as 24-bit RGB, as its reader should decode it: a FLI
// palette's components widened back from 6 bits.
std::vector<std::uint8_t> ExpectedRgb(const FlicSpec& spec, std::size_t frame);

}  // namespace orlanvex::test
