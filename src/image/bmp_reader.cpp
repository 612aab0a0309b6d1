/*
 * Decodes a 32-bit BMP held in memory into a surface with its top row first, whichever way the
 * file stores its rows. The checks run from the signature through format and size to the length of
 * the pixel data, and each relies on the ones before it. The surface is created once all have
 * passed, so a bad header cannot cause a large allocation. ReadSpriteFile puts a size limit on the
 * read and turns a read error into the same kind of exception.
 */
#include "image/bmp_reader.h"

#include <bit>
#include <cstring>

#include "image/byte_reader.h"
#include "platform/error.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kMinInfoHeaderSize = 40;
// The offsets count from the start of the file, so the width, 4 bytes into the info header, is at
// 14 + 4 = 18.
constexpr std::size_t kPixelOffsetAt = 10;
constexpr std::size_t kWidthAt = 18;
constexpr std::size_t kHeightAt = 22;
constexpr std::size_t kBitsAt = 28;
constexpr std::size_t kCompressionAt = 30;
constexpr std::uint16_t kBitsPerPixel = 32;
constexpr std::uint32_t kNoCompression = 0;
constexpr std::uint32_t kBitFields = 3;  // 32-bit files may name their masks; ours are BGRA
constexpr std::int64_t kLargestSide = 1 << 15;
static_assert(std::endian::native == std::endian::little, "sprite words are read as they lie");

// The largest file a sprite of the largest sides can need, with room for the
// headers and a gap before the pixels; anything larger is refused unread.
constexpr std::size_t kLargestFileBytes =
    kFileHeaderSize + 4 * static_cast<std::size_t>(kLargestSide * kLargestSide) + (1 << 16);

[[noreturn]] void Fail(const std::string& name, const std::string& reason) {
  throw Error(name + ": " + reason);
}

}  // namespace

Surface32 DecodeSpriteFile(std::span<const std::uint8_t> bytes, const std::string& name) {
  // The 54 bytes required here cover every header field read below; without this test a short file
  // would raise ShortData instead of Error.
  if (bytes.size() < kFileHeaderSize + kMinInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
    Fail(name, "not a BMP file");
  }
  const std::uint32_t compression = Le32At(bytes, kCompressionAt);
  if (Le16At(bytes, kBitsAt) != kBitsPerPixel ||
      (compression != kNoCompression && compression != kBitFields)) {
    Fail(name, "not an uncompressed 32-bit BMP");
  }
  // Both sides are read as signed and widened to 64 bits, so that even the lowest 32-bit height
  // can be negated without overflow before the limit refuses it.
  const std::int64_t width = static_cast<std::int32_t>(Le32At(bytes, kWidthAt));
  const std::int64_t stored_height = static_cast<std::int32_t>(Le32At(bytes, kHeightAt));
  const bool top_down = stored_height < 0;
  const std::int64_t height = top_down ? -stored_height : stored_height;
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
    Fail(name, "unusable size " + std::to_string(width) + " x " + std::to_string(height));
  }
  const std::size_t offset = Le32At(bytes, kPixelOffsetAt);
  const auto row_bytes = static_cast<std::size_t>(4 * width);
  // Dividing counts the whole rows present, and testing the offset first keeps the subtraction
  // from wrapping. For 2 x 2 pixels at offset 54, a row takes 8 bytes: a 70-byte file holds 2
  // rows, a 69-byte file just 1 and is refused.
  if (offset > bytes.size() ||
      (bytes.size() - offset) / row_bytes < static_cast<std::size_t>(height)) {
    Fail(name, "file cut short");
  }
  Surface32 picture(static_cast<int>(width), static_cast<int>(height));
  std::span<Argb> pixels = picture.Pixels();
  // In a bottom-up file of 3 rows, y = 0 takes stored row 2, the last one.
  for (std::int64_t y = 0; y < height; ++y) {
    const std::size_t from =
        offset + static_cast<std::size_t>(top_down ? y : height - 1 - y) * row_bytes;
    // Blue, green, red, alpha in the file: the little-endian words Argb holds.
    std::memcpy(pixels.data() + y * width, bytes.data() + from, row_bytes);
  }
  return picture;
}

Surface32 ReadSpriteFile(const std::string& path) {
  const WholeFile file = ReadWholeFile(path, kLargestFileBytes);
  if (!file.error.empty()) Fail(path, file.error);
  return DecodeSpriteFile(file.bytes, path);
}

}  // namespace orlanvex
