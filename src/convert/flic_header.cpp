/*
 * Reads the opening bytes of a file in one go and picks the little-endian header fields out of
 * them by offset, once the magic has shown the file to be one of three FLIC kinds.
 */
#include "convert/flic_header.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "image/flic_format.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

std::uint16_t LittleEndian16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint32_t LittleEndian32(const unsigned char* bytes) {
  // The top byte is widened to unsigned before its shift, since 0x80 << 24 does not fit an int.
  return static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16) |
         static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

std::optional<FlicHeader> ReadFlicHeader(const std::string& flic_path) {
  std::ifstream file(ToFsPath(flic_path), std::ios::binary);
  std::array<unsigned char, flic::kSpeedOffset + 4> bytes{};
  file.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
  // A file that failed to open gives a count of 0 and leaves here too.
  if (static_cast<std::size_t>(file.gcount()) < flic::kFramesOffset + 2) return std::nullopt;
  FlicHeader header;
  header.magic = LittleEndian16(&bytes[flic::kMagicOffset]);
  if (header.magic != flic::kFliMagic && header.magic != flic::kFlcMagic &&
      header.magic != flic::kFlxMagic) {
    return std::nullopt;
  }
  header.declared_size = LittleEndian32(&bytes[flic::kSizeOffset]);
  header.frames = LittleEndian16(&bytes[flic::kFramesOffset]);
  // A shorter read leaves delay_ms at 0. A FLI speed of 5 gives 5 * 1000 / 70 = 71 ms, rounded
  // down; the other two kinds are capped at 65535, so the cast to int cannot turn negative.
  if (static_cast<std::size_t>(file.gcount()) == bytes.size()) {
    // FLI counts 1/70 s in 16 bits, FLC milliseconds in 32.
    header.delay_ms = header.magic == flic::kFliMagic
                          ? LittleEndian16(&bytes[flic::kSpeedOffset]) * 1000 / flic::kFliTicksPerSecond
                          : static_cast<int>(std::min<std::uint32_t>(
                                LittleEndian32(&bytes[flic::kSpeedOffset]), 0xFFFF));
  }
  return header;
}

}  // namespace orlanvex
