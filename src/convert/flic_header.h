// The FLIC file header's fields the conversion looks at before anything is
// decoded. The magics and offsets are image/flic_format.h's, which the FLIC
// reader uses too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orlanvex {

struct FlicHeader {
  std::uint32_t declared_size = 0;  // the whole file's size as the header states it
  std::uint16_t magic = 0;
  std::uint16_t frames = 0;  // the header's frame count, without the ring frame
  int delay_ms = 0;          // between frames; 0 when the header is too short to say
};

// The header of a file that begins with a FLIC magic; nothing for any
// other file, one too short to hold the fields, or one that cannot be read.
std::optional<FlicHeader> ReadFlicHeader(const std::string& flic_path);

}  // namespace orlanvex
