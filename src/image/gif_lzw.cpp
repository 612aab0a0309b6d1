#include "image/gif_lzw.h"

#include <array>
#include <cstring>

namespace orlanvex {
namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;
constexpr int kMaxMinCodeSize = 8;

// Every table entry's string already stands somewhere in the output: an entry
// is the previous code's string plus the first byte that followed it. So the
// table holds where that copy starts and how long it is, and decoding a code
// is one copy of an earlier run of pixels, with no per-pixel chain walk.
struct LzwState {
  std::array<std::uint32_t, kTableSize> start{};   // where the entry's string stands in out
  std::array<std::uint16_t, kTableSize> length{};  // its length in pixels
  int clear = 0;                      // the clear code, 2^min_code_size; literals lie below it
  int end = 0;                        // the end-of-information code
  int next = 0;                       // the next free table entry
  int code_bits = 0;                  // the width of the next code
  bool has_previous = false;          // a code was decoded since the last clear
  std::uint32_t previous_start = 0;   // where the previous code's string begins in out
  std::uint32_t previous_length = 0;  // and its length
};

// Reads codes least significant bit first from a contiguous byte run.
class CodeReader {
 public:
  explicit CodeReader(std::span<const std::uint8_t> data)
      : at_(data.data()), end_(data.data() + data.size()) {}

  // False when the data ends before a whole code.
  bool Next(int bits, int& code) {
    while (filled_ < bits) {
      if (at_ == end_) return false;
      buffer_ |= static_cast<std::uint64_t>(*at_++) << filled_;
      filled_ += 8;
    }
    code = static_cast<int>(buffer_ & ((1u << bits) - 1));
    buffer_ >>= bits;
    filled_ -= bits;
    return true;
  }

 private:
  const std::uint8_t* at_;
  const std::uint8_t* end_;
  std::uint64_t buffer_ = 0;
  int filled_ = 0;
};

void Restart(LzwState& s, int min_code_size) {
  s.next = s.end + 1;
  s.code_bits = min_code_size + 1;
  s.has_previous = false;
}

}  // namespace

LzwResult DecodeLzw(std::span<const std::uint8_t> data, int min_code_size,
                    std::span<std::uint8_t> out) {
  if (min_code_size < 1 || min_code_size > kMaxMinCodeSize) return {LzwStatus::kBadCodeSize, 0};
  LzwState s;
  s.clear = 1 << min_code_size;
  s.end = s.clear + 1;
  Restart(s, min_code_size);

  std::uint8_t* const base = out.data();
  const std::size_t size = out.size();
  std::size_t pos = 0;
  CodeReader reader(data);
  int code = 0;
  while (pos < size && reader.Next(s.code_bits, code)) {
    if (code == s.clear) {
      Restart(s, min_code_size);
      continue;
    }
    if (code == s.end) break;
    if (code > s.next) return {LzwStatus::kCodeBeyondTable, pos};

    std::uint32_t length;
    if (code < s.clear) {
      base[pos] = static_cast<std::uint8_t>(code);
      length = 1;
    } else if (code < s.next) {
      length = s.length[code];
      const std::size_t n = length <= size - pos ? length : size - pos;
      std::memcpy(base + pos, base + s.start[code], n);
    } else {  // code == next: the previous string plus its own first pixel
      if (!s.has_previous) return {LzwStatus::kSelfReference, pos};
      length = s.previous_length + 1;
      const std::size_t n = length <= size - pos ? length : size - pos;
      std::memcpy(base + pos, base + s.previous_start, n < length ? n : length - 1);
      if (n == length) base[pos + length - 1] = base[s.previous_start];
    }

    // The new entry ends with this code's first pixel, which now stands right
    // after the previous string, so it is that string's run made one longer.
    if (s.has_previous && s.next < kTableSize) {
      s.start[s.next] = s.previous_start;
      s.length[s.next] = static_cast<std::uint16_t>(s.previous_length + 1);
      ++s.next;
    }
    if (s.next == (1 << s.code_bits) && s.code_bits < kMaxCodeBits) ++s.code_bits;
    s.has_previous = true;
    s.previous_start = static_cast<std::uint32_t>(pos);
    s.previous_length = length;
    pos = length <= size - pos ? pos + length : size;
  }
  return {LzwStatus::kOk, pos};
}

}  // namespace orlanvex
