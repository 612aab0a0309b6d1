#include "image/bmp_reader.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/error.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kMinInfoHeaderSize = 40;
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

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

[[noreturn]] void Fail(const std::string& name, const std::string& reason) {
  throw Error(name + ": " + reason);
}

}  // namespace

Surface32 DecodeSpriteFile(std::span<const std::uint8_t> bytes, const std::string& name) {
  if (bytes.size() < kFileHeaderSize + kMinInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
    Fail(name, "not a BMP file");
  }
  const std::uint32_t compression = U32(bytes, kCompressionAt);
  if (U16(bytes, kBitsAt) != kBitsPerPixel ||
      (compression != kNoCompression && compression != kBitFields)) {
    Fail(name, "not an uncompressed 32-bit BMP");
  }
  const std::int64_t width = static_cast<std::int32_t>(U32(bytes, kWidthAt));
  const std::int64_t stored_height = static_cast<std::int32_t>(U32(bytes, kHeightAt));
  const bool top_down = stored_height < 0;
  const std::int64_t height = top_down ? -stored_height : stored_height;
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
    Fail(name, "unusable size " + std::to_string(width) + " x " + std::to_string(height));
  }
  const std::size_t offset = U32(bytes, kPixelOffsetAt);
  const auto row_bytes = static_cast<std::size_t>(4 * width);
  if (offset > bytes.size() ||
      (bytes.size() - offset) / row_bytes < static_cast<std::size_t>(height)) {
    Fail(name, "file cut short");
  }
  Surface32 picture(static_cast<int>(width), static_cast<int>(height));
  std::span<Argb> pixels = picture.Pixels();
  for (std::int64_t y = 0; y < height; ++y) {
    const std::size_t from =
        offset + static_cast<std::size_t>(top_down ? y : height - 1 - y) * row_bytes;
    // Blue, green, red, alpha in the file: the little-endian words Argb holds.
    std::memcpy(pixels.data() + y * width, bytes.data() + from, row_bytes);
  }
  return picture;
}

Surface32 ReadSpriteFile(const std::string& path) {
  std::ifstream in(ToFsPath(path), std::ios::binary | std::ios::ate);
  if (!in) Fail(path, std::string("cannot open file: ") + std::strerror(errno));
  const std::streamoff size = in.tellg();
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) Fail(path, std::string("cannot read file: ") + std::strerror(errno));
  return DecodeSpriteFile(bytes, path);
}

}  // namespace orlanvex
