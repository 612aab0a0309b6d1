// The zlib stream of a PNG file's image data, compressed by zlib at its
// fastest level. A large picture is cut into pieces that are compressed side
// by side, each a run of deflate blocks ending on a byte boundary, and joined
// into one stream with the checksum of the whole: any zlib reader takes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orlanvex {

// Below this many bytes a piece costs more in lost matches and thread start
// than it saves.
inline constexpr std::size_t kZlibPieceBytes = std::size_t{2} << 20;

// The pieces for size bytes on threads threads: one per kZlibPieceBytes, at
// least one and at most threads.
int ZlibPieces(std::size_t size, int threads);

// The whole zlib stream (RFC 1950) of data, compressed in pieces pieces on as
// many threads (the calling one among them); raises Error when zlib fails.
std::vector<std::uint8_t> ZlibStream(std::span<const std::uint8_t> data, int pieces);

}  // namespace orlanvex
