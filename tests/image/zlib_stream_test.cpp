// The PNG writer's zlib streams: cut into pieces compressed side by side,
// they still read back whole with zlib's own reader, checksum and all.
#include "image/zlib_stream.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace orlanvex {
namespace {

// Runs of one byte as a sheet has them, broken by counting bytes that do not
// repeat within a piece's first window.
std::vector<std::uint8_t> SheetLikeBytes(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = (i / 700) % 3 == 0 ? static_cast<std::uint8_t>(i * 7 + i / 251) : 0x40;
  }
  return bytes;
}

std::vector<std::uint8_t> Inflated(const std::vector<std::uint8_t>& stream, std::size_t size) {
  std::vector<std::uint8_t> out(size + 1);  // a byte more: a longer stream shows
  uLongf out_size = static_cast<uLongf>(out.size());
  const int result =
      uncompress(out.data(), &out_size, stream.data(), static_cast<uLong>(stream.size()));
  EXPECT_EQ(result, Z_OK) << "zlib: " << result;
  out.resize(out_size);
  return out;
}

TEST(ZlibStream, ReadsBackWholeForAnyNumberOfPieces) {
  struct Case {
    std::size_t size;
    int pieces;
  };
  // 600 KB crosses the 256 KB chunks the checksum and compressor share;
  // more pieces than bytes leaves a byte a piece.
  const Case cases[] = {{0, 1},       {0, 3},       {1, 1},       {5, 7},
                        {600'000, 1}, {600'000, 2}, {600'001, 3}, {600'000, 7}};
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> data = SheetLikeBytes(c.size);
    const std::vector<std::uint8_t> stream = ZlibStream(data, c.pieces);
    EXPECT_EQ(Inflated(stream, c.size), data) << c.size << " bytes in " << c.pieces << " pieces";
  }
}

TEST(ZlibStream, PiecesFollowTheSizeUpToTheThreads) {
  struct Case {
    std::size_t size;
    int threads, pieces;
  };
  const Case cases[] = {{0, 2, 1},
                        {kZlibPieceBytes - 1, 2, 1},
                        {2 * kZlibPieceBytes, 2, 2},
                        {2 * kZlibPieceBytes - 1, 8, 1},
                        {100 * kZlibPieceBytes, 4, 4},
                        {100 * kZlibPieceBytes, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(ZlibPieces(c.size, c.threads), c.pieces) << c.size << " bytes, " << c.threads;
  }
}

}  // namespace
}  // namespace orlanvex
