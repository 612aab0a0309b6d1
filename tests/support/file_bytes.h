// Reading what the program wrote, byte for byte, in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orlanvex::test {

// The whole file, unchanged (empty when it cannot be read).
std::string ReadFile(const std::string& path);

// The little-endian 32-bit value at offset at, as in a sprite file's header.
std::uint32_t Le32(const std::string& bytes, std::size_t at);

}  // namespace orlanvex::test
