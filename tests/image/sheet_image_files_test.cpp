// The files the sprite sheet is made from and written as: sprite BMPs read
// back, PNG files (decoded with stb_image), and the labels' ASCII.
#include <gtest/gtest.h>

#include <stb_image.h>

#include "image/bmp_reader.h"
#include "image/bmp_writer.h"
#include "image/label_font.h"
#include "image/png_writer.h"
#include "platform/error.h"

namespace orlanvex {
namespace {

Surface32 ThreeByTwo() {
  Surface32 s(3, 2);
  s.Clear(kOpaqueBlack);
  s.SetPixel(0, 0, 0xFF112233);
  s.SetPixel(2, 1, 0x80AABBCC);
  return s;
}

TEST(SpriteFileReader, ReadsBackWhatTheWriterWrote) {
  const std::vector<std::uint8_t> bytes = EncodeSpriteFile(ThreeByTwo());
  EXPECT_EQ(DecodeSpriteFile(bytes, "a.bmp"), ThreeByTwo());
}

TEST(SpriteFileReader, BottomUpRowsComeOutTopFirst) {
  std::vector<std::uint8_t> bytes = EncodeSpriteFile(ThreeByTwo());
  bytes[22] = 2, bytes[23] = bytes[24] = bytes[25] = 0;  // height +2: bottom row first
  std::rotate(bytes.begin() + 54, bytes.begin() + 54 + 12, bytes.end());  // swap the two rows
  EXPECT_EQ(DecodeSpriteFile(bytes, "a.bmp"), ThreeByTwo());
}

TEST(SpriteFileReader, RefusesOtherFilesNamingThem) {
  const std::vector<std::uint8_t> good = EncodeSpriteFile(ThreeByTwo());
  auto with = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> bytes = good;
    bytes[at] = value;
    return bytes;
  };
  const std::pair<std::vector<std::uint8_t>, const char*> cases[] = {
      {{'B', 'M'}, "not a BMP file"},
      {with(0, 'X'), "not a BMP file"},
      {with(28, 24), "not an uncompressed 32-bit BMP"},
      {with(30, 1), "not an uncompressed 32-bit BMP"},
      {with(18, 0), "unusable size 0 x 2"},
      {std::vector<std::uint8_t>(good.begin(), good.end() - 1), "file cut short"},
  };
  for (const auto& [bytes, reason] : cases) {
    try {
      DecodeSpriteFile(bytes, "/e/5_0.bmp");
      ADD_FAILURE() << reason;
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()), std::string("/e/5_0.bmp: ") + reason);
    }
  }
}

TEST(PngWriter, DecodesToTheSamePixelsAndAlpha) {
  const std::vector<std::uint8_t> png = EncodePng(ThreeByTwo());
  int width = 0, height = 0, channels = 0;
  unsigned char* rgba = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width,
                                              &height, &channels, 4);
  ASSERT_NE(rgba, nullptr) << stbi_failure_reason();
  EXPECT_EQ(channels, 4);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  const std::vector<unsigned char> pixels(rgba, rgba + 4 * 3 * 2);
  stbi_image_free(rgba);
  EXPECT_EQ(std::vector<unsigned char>(pixels.begin(), pixels.begin() + 4),
            (std::vector<unsigned char>{0x11, 0x22, 0x33, 0xFF}));
  EXPECT_EQ(std::vector<unsigned char>(pixels.end() - 4, pixels.end()),
            (std::vector<unsigned char>{0xAA, 0xBB, 0xCC, 0x80}));
}

// A sheet is opaque: it goes out as RGB, a quarter smaller before compression.
TEST(PngWriter, AnOpaquePictureIsRgb) {
  Surface32 opaque = ThreeByTwo();
  opaque.SetPixel(2, 1, 0xFFAABBCC);
  const std::vector<std::uint8_t> png = EncodePng(opaque);
  int width = 0, height = 0, channels = 0;
  unsigned char* rgba = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width,
                                              &height, &channels, 4);
  ASSERT_NE(rgba, nullptr) << stbi_failure_reason();
  EXPECT_EQ(channels, 3);
  EXPECT_EQ(std::vector<unsigned char>(rgba + 20, rgba + 24),
            (std::vector<unsigned char>{0xAA, 0xBB, 0xCC, 0xFF}));
  stbi_image_free(rgba);
}

// Over kZlibPieceBytes twice: compressed in pieces on more than one thread
// wherever the machine has them.
TEST(PngWriter, ALargePictureDecodesToTheSamePixels) {
  Surface32 large(1600, 1400);
  for (int y = 0; y < large.Height(); ++y) {
    for (int x = 0; x < large.Width(); ++x) {
      large.SetPixel(x, y, (x / 40 + y / 30) % 2 ? MakeArgb(x * 7, y * 3, x ^ y) : 0xFF404048);
    }
  }
  const std::vector<std::uint8_t> png = EncodePng(large);
  int width = 0, height = 0, channels = 0;
  unsigned char* rgba = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width,
                                              &height, &channels, 4);
  ASSERT_NE(rgba, nullptr) << stbi_failure_reason();
  ASSERT_EQ(width * height, large.Width() * large.Height());
  int wrong = 0;
  for (std::size_t i = 0; i < large.Pixels().size(); ++i) {
    const unsigned char* p = rgba + 4 * i;
    wrong += MakeArgb(p[0], p[1], p[2], p[3]) != large.Pixels()[i];
  }
  stbi_image_free(rgba);
  EXPECT_EQ(wrong, 0);
}

TEST(PngWriter, AnEmptyPictureIsAnError) {
  EXPECT_THROW(EncodePng(Surface32()), Error);
}

TEST(LabelFont, CzechLettersLoseTheirMarksOtherLettersAreQuestionMarks) {
  const std::pair<const char*, const char*> cases[] = {
      {"Walk / Chůze", "Walk / Chuze"},
      {"Stání na místě Útok Umření Žž", "Stani na miste Utok Umreni Zz"},
      {"größe.flc", "gr??e.flc"},
      {"\xFF\xC3", "??"},  // no well-formed sequence
      {"tab\there", "tab?here"},
  };
  for (const auto& [text, ascii] : cases) EXPECT_EQ(LabelAscii(text), ascii) << text;
}

TEST(LabelFont, DrawsInsideItsWidthAndLineOnly) {
  Surface32 picture(40, 20);
  picture.Clear(kOpaqueBlack);
  DrawLabel(picture, 2, 3, "5_0", 0xFFFFFFFF);
  int drawn = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (picture.Pixel(x, y) == kOpaqueBlack) continue;
      ++drawn;
      EXPECT_GE(x, 2);
      EXPECT_LT(x, 2 + LabelWidth("5_0"));
      EXPECT_GE(y, 3);
      EXPECT_LT(y, 3 + kLabelLineHeight);
    }
  }
  EXPECT_GT(drawn, 10);
}

}  // namespace
}  // namespace orlanvex
