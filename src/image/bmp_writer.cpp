/*
 * Builds a sprite's BMP in memory, header then pixels, and hands the finished bytes to
 * WriteFileOnce in one piece. The fields are pushed in file order, so their sequence and widths
 * are the layout itself.
 */
#include "image/bmp_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/error.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

// With the 14 bytes of the file header before it, this makes the 54 of kSpriteHeaderSize.
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kBitsPerPixel = 32;

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

}  // namespace

std::vector<std::uint8_t> EncodeSpriteFile(const Surface32& sprite) {
  const auto w = static_cast<std::uint32_t>(sprite.Width());
  const auto h = static_cast<std::uint32_t>(sprite.Height());
  // Four bytes a pixel keep every row a multiple of four, as BMP asks, so no padding is counted. A
  // 2 x 3 sprite has 24 bytes of pixels and a file of 78.
  const std::uint32_t pixel_bytes = 4 * w * h;

  std::vector<std::uint8_t> out;
  out.reserve(kSpriteHeaderSize + pixel_bytes);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, kSpriteHeaderSize + pixel_bytes);
  PutU32(out, 0);  // reserved
  PutU32(out, kSpriteHeaderSize);
  PutU32(out, kInfoHeaderSize);
  PutU32(out, w);
  PutU32(out,
         static_cast<std::uint32_t>(-static_cast<std::int32_t>(h)));  // negative: top row first
  PutU16(out, 1);                                                     // planes
  PutU16(out, kBitsPerPixel);
  PutU32(out, 0);  // no compression
  PutU32(out, pixel_bytes);
  for (int i = 0; i < 4; ++i) PutU32(out, 0);  // resolutions, colours used, important colours

  // Pixels go out in surface order, top row first, which is what the negative height announces.
  for (Argb c : sprite.Pixels()) PutU32(out, c);  // little-endian: blue, green, red, alpha
  return out;
}

void WriteSpriteFile(const std::string& path_utf8, const Surface32& sprite) {
  const std::vector<std::uint8_t> bytes = EncodeSpriteFile(sprite);
  WriteFileOnce(path_utf8,
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace orlanvex
