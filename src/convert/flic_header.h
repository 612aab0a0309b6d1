// The FLIC file header: the one place that reads it and names its magics.
// Only the fields the conversion looks at before the converter runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orlanvex {

inline constexpr std::uint16_t kFliMagic = 0xAF11;  // FLI: 320 x 200, 6-bit palette
inline constexpr std::uint16_t kFlcMagic = 0xAF12;  // FLC: any size, 8-bit palette
inline constexpr std::uint32_t kFlicHeaderSize = 128;

struct FlicHeader {
  std::uint32_t declared_size = 0;  // the whole file's size as the header states it
  std::uint16_t magic = 0;
  std::uint16_t frames = 0;  // the header's frame count, without the ring frame
};

// The header of a file that begins with a FLI or FLC magic; nothing for any
// other file, one too short to hold the fields, or one that cannot be read.
std::optional<FlicHeader> ReadFlicHeader(const std::string& flic_path);

}  // namespace orlanvex
