#include "image/gif_lzw_encode.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace orlanvex {
namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kMaxCodes = 1 << kMaxCodeBits;
constexpr int kByteValues = 256;

// Packs variable-width codes least significant bit first, as GIF stores them.
class CodeWriter {
 public:
  void Put(int code, int bits) {
    buffer_ |= static_cast<std::uint32_t>(code) << filled_;
    filled_ += bits;
    while (filled_ >= 8) {
      bytes_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
      buffer_ >>= 8;
      filled_ -= 8;
    }
  }
  std::vector<std::uint8_t> Finish() {
    if (filled_ > 0) bytes_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
    buffer_ = 0;
    filled_ = 0;
    return std::move(bytes_);
  }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint32_t buffer_ = 0;
  int filled_ = 0;
};

}  // namespace

// The code width grows as the decoder's does, and a clear code restarts the
// table when it is full.
std::vector<std::uint8_t> EncodeLzw(std::span<const std::uint8_t> pixels, int min_code_size) {
  const int clear = 1 << min_code_size;
  const int end = clear + 1;
  // child[prefix * 256 + byte]: the code of prefix + byte, 0 when not in the table.
  std::vector<std::uint16_t> child(static_cast<std::size_t>(kMaxCodes) * kByteValues, 0);
  CodeWriter writer;
  int bits = min_code_size + 1;
  int next = end + 1;
  auto restart = [&] {
    writer.Put(clear, bits);
    std::fill(child.begin(), child.end(), 0);
    bits = min_code_size + 1;
    next = end + 1;
  };
  // The decoder counts one table slot per code it reads, so the width grows
  // with every emitted code, also the last one before the end code.
  auto count_code = [&] {
    if (next < kMaxCodes) {
      if (next == (1 << bits) && bits < kMaxCodeBits) ++bits;
    }
  };
  restart();
  int prefix = -1;
  for (std::uint8_t pixel : pixels) {
    if (pixel >= clear) throw std::invalid_argument("GIF writer: index beyond the code size");
    if (prefix < 0) {
      prefix = pixel;
      continue;
    }
    const std::size_t slot = static_cast<std::size_t>(prefix) * kByteValues + pixel;
    if (child[slot] != 0) {
      prefix = child[slot];
      continue;
    }
    writer.Put(prefix, bits);
    if (next < kMaxCodes) {
      count_code();
      child[slot] = static_cast<std::uint16_t>(next++);
    }
    if (next == kMaxCodes) restart();
    prefix = pixel;
  }
  if (prefix >= 0) {
    writer.Put(prefix, bits);
    count_code();
  }
  writer.Put(end, bits);
  return writer.Finish();
}

}  // namespace orlanvex
