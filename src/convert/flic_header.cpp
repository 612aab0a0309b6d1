#include "convert/flic_header.h"

#include <array>
#include <fstream>

#include "platform/file_system.h"

namespace orlanvex {

namespace {

constexpr std::size_t kSizeOffset = 0;
constexpr std::size_t kMagicOffset = 4;
constexpr std::size_t kFramesOffset = 6;

std::uint16_t LittleEndian16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint32_t LittleEndian32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16) |
         static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

std::optional<FlicHeader> ReadFlicHeader(const std::string& flic_path) {
  std::ifstream file(ToFsPath(flic_path), std::ios::binary);
  std::array<unsigned char, kFramesOffset + 2> bytes{};
  if (!file.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return std::nullopt;
  FlicHeader header;
  header.magic = LittleEndian16(&bytes[kMagicOffset]);
  if (header.magic != kFliMagic && header.magic != kFlcMagic) return std::nullopt;
  header.declared_size = LittleEndian32(&bytes[kSizeOffset]);
  header.frames = LittleEndian16(&bytes[kFramesOffset]);
  return header;
}

}  // namespace orlanvex
