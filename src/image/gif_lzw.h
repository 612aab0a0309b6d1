// The GIF variant of LZW decompression: variable-width codes of up to 12 bits,
// least significant bit first, with clear and end codes. Knows nothing of the
// file's blocks; the reader hands it one image's data with the sub-block
// framing already removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace orlanvex {

enum class LzwStatus {
  kOk,               // the end code, the end of the data or a full output ended decoding
  kBadCodeSize,      // the minimum code size is outside 1..8
  kCodeBeyondTable,  // a code above the next free table entry
  kSelfReference,    // the next free entry used with no code before it to derive it from
};

struct LzwResult {
  LzwStatus status = LzwStatus::kOk;
  std::size_t written = 0;  // pixels written to the output, from its start
};

// Decodes data into out, which holds the image's pixels in stored row order.
// Pixels after `written` are left as they were. Decoding stops without error
// when out is full, at the end code or when the data runs out; an error stops
// it at once, with what was decoded before it kept in out.
LzwResult DecodeLzw(std::span<const std::uint8_t> data, int min_code_size,
                    std::span<std::uint8_t> out);

}  // namespace orlanvex
