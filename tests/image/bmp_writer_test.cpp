/*
 * Pins the sprite file byte by byte as a 32-bit BMP, then checks that writing to disk yields those
 * same bytes. The encoder is tested first because the overwrite test takes its output as the
 * expected file content.
 */
#include "image/bmp_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/error.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

// The top byte is widened before the shift, since 0x80 or more moved up 24 places would not fit a
// signed int.
std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

Surface32 ThreeByTwo() {
  Surface32 s(3, 2);
  s.Clear(kOpaqueBlack);
  s.SetPixel(0, 0, 0xFF112233);
  s.SetPixel(2, 1, 0xFFAABBCC);
  return s;
}

// 54 header bytes plus 3 * 2 pixels of 4 bytes make 78. Pixels are stored blue, green, red, alpha,
// so 0xFF112233 begins with 0x33.
TEST(SpriteFile, ThreeByTwoIsSeventyEightBytesTopDown) {
  const auto b = EncodeSpriteFile(ThreeByTwo());
  ASSERT_EQ(b.size(), 78u);
  const std::vector<std::uint8_t> header_start = {'B', 'M'};
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin(), b.begin() + 2), header_start);
  EXPECT_EQ(U32At(b, 2), 78u);           // file size
  EXPECT_EQ(U32At(b, 6), 0u);            // reserved
  EXPECT_EQ(U32At(b, 10), 54u);          // pixel offset
  EXPECT_EQ(U32At(b, 14), 40u);          // info header size
  EXPECT_EQ(U32At(b, 18), 3u);           // width
  EXPECT_EQ(U32At(b, 22), 0xFFFFFFFEu);  // height -2: top row first
  EXPECT_EQ(b[26] | b[27] << 8, 1);      // planes
  EXPECT_EQ(b[28] | b[29] << 8, 32);     // bits per pixel
  for (std::size_t at : {30u, 38u, 42u, 46u, 50u}) EXPECT_EQ(U32At(b, at), 0u) << at;
  EXPECT_EQ(U32At(b, 34), 24u);  // pixel data size
  const std::vector<std::uint8_t> top_left = {0x33, 0x22, 0x11, 0xFF};
  const std::vector<std::uint8_t> bottom_right = {0xCC, 0xBB, 0xAA, 0xFF};
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 54, b.begin() + 58), top_left);
  EXPECT_EQ(std::vector<std::uint8_t>(b.end() - 4, b.end()), bottom_right);
}

TEST(SpriteFile, OverwritingALongerFileLeavesExactlyTheNewLength) {
  test::TempDir dir;
  const auto path = dir.path() / "6_2.bmp";
  // The temporary stream closes at the end of this statement, so all 5000 bytes are on disk before
  // the sprite replaces them.
  std::ofstream(path, std::ios::binary) << std::string(5000, 'x');
  WriteSpriteFile(path.string(), ThreeByTwo());
  EXPECT_EQ(test::ReadFileBytes(path.string()), EncodeSpriteFile(ThreeByTwo()));
}

TEST(SpriteFile, AFileThatCannotBeCreatedIsAnErrorNamingIt) {
  test::TempDir dir;
  // The parent folder is never made, so creating the file must fail.
  const std::string path = (dir.path() / "missing" / "0_0.bmp").string();
  try {
    WriteSpriteFile(path, ThreeByTwo());
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace orlanvex
