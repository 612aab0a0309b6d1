// The GIF variant of LZW compression, the inverse of DecodeLzw: codes of up
// to 12 bits, least significant bit first, a clear code first and whenever
// the table is full, an end code last. The sub-block framing is the caller's.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orlanvex {

// The compressed codes of pixels, in stored order, for a minimum code size of
// 1..8. A pixel of 2^min_code_size or more has no literal code and throws
// std::invalid_argument.
std::vector<std::uint8_t> EncodeLzw(std::span<const std::uint8_t> pixels, int min_code_size);

}  // namespace orlanvex
