// The files the sprite sheet is made from and written as: sprite BMPs read
// back, PNG files (decoded with libpng), and the labels' ASCII.
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <span>

#include "image/bmp_reader.h"
#include "image/bmp_writer.h"
#include "image/label_font.h"
#include "image/png_writer.h"
#include "platform/error.h"
#include "support/png_decode.h"
#include "support/png_encode.h"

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

// n opaque colours in turn along the rows of a 40 x 20 picture.
Surface32 Colours(int n) {
  Surface32 s(40, 20);
  for (int i = 0; i < 40 * 20; ++i) {
    s.Pixels()[static_cast<std::size_t>(i)] = MakeArgb(i % n, (i % n) >> 8, 0x40);
  }
  return s;
}

Surface32 With(Surface32 s, int x, int y, Argb colour) {
  s.SetPixel(x, y, colour);
  return s;
}

// Each picture goes out in the smallest form that holds it, and decodes to
// the same pixels.
TEST(PngWriter, EachPictureInTheFormThatHoldsIt) {
  const struct {
    const char* name;
    Surface32 picture;
    int colour_type;
  } cases[] = {
      {"one colour", Colours(1), test::kPngTypeIndexed},
      {"256 colours", Colours(256), test::kPngTypeIndexed},
      {"257 colours", Colours(257), test::kPngTypeRgb},
      {"half transparent pixel", ThreeByTwo(), test::kPngTypeRgba},
      {"transparent black first", With(Colours(2), 0, 0, 0), test::kPngTypeRgba},
      {"transparent black later", With(Colours(2), 5, 5, 0), test::kPngTypeRgba},
  };
  for (const auto& c : cases) {
    const test::DecodedPng png = test::DecodePng(test::EncodePng(c.picture));
    ASSERT_TRUE(png.error.empty()) << c.name << ": " << png.error;
    EXPECT_EQ(png.colour_type, c.colour_type) << c.name;
    EXPECT_TRUE(png.picture == c.picture) << c.name;
  }
}

// Without a palette, a picture keeps alpha only when a pixel, in any of its
// parts, is not opaque.
TEST(PngWriter, SamplesAreRgbUntilAPixelIsNotOpaque) {
  const std::vector<Argb> opaque = {kOpaqueBlack, 0xFFFFFFFF, 0xFF123456};
  const std::vector<Argb> nearly = {0xFF123456, 0xFE123456};
  const std::vector<Argb> clear_black = {0};
  const struct {
    const char* name;
    std::vector<std::span<const Argb>> parts;
    PngColour samples;
  } cases[] = {
      {"no pixels", {}, PngColour::kRgb},
      {"all opaque", {opaque, opaque}, PngColour::kRgb},
      {"alpha 254 in the last part", {opaque, nearly}, PngColour::kRgba},
      {"transparent black", {clear_black, opaque}, PngColour::kRgba},
  };
  for (const auto& c : cases) EXPECT_EQ(PngSamplesOf(c.parts), c.samples) << c.name;
}

// The image data of a PNG file: its IDAT chunks joined, inflated by zlib,
// which checks the stream's checksum.
std::vector<std::uint8_t> InflatedImageData(const std::vector<std::uint8_t>& file,
                                            std::size_t size) {
  std::vector<std::uint8_t> stream;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::size_t length = std::size_t{file[at]} << 24 | std::size_t{file[at + 1]} << 16 |
                               std::size_t{file[at + 2]} << 8 | file[at + 3];
    if (std::equal(file.begin() + at + 4, file.begin() + at + 8, "IDAT")) {
      stream.insert(stream.end(), file.begin() + at + 8, file.begin() + at + 8 + length);
    }
    at += 12 + length;
  }
  std::vector<std::uint8_t> out(size + 1);  // a byte more: a longer stream shows
  uLongf out_size = static_cast<uLongf>(out.size());
  const int result =
      uncompress(out.data(), &out_size, stream.data(), static_cast<uLong>(stream.size()));
  EXPECT_EQ(result, Z_OK) << "zlib: " << result;
  out.resize(out_size);
  return out;
}

// The image data is one zlib stream of the rows as given, checksum and all,
// for a row alone, a picture that compresses to almost nothing and one that
// hardly compresses, in every sample form.
TEST(PngWriter, ImageDataIsTheRowsInOneStream) {
  Surface32 noise(300, 200);
  for (std::size_t i = 0; i < noise.Pixels().size(); ++i) {
    noise.Pixels()[i] = MakeArgb(static_cast<std::uint8_t>(i * 2654435761u >> 24),
                                 static_cast<std::uint8_t>(i * 40503u >> 8),
                                 static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i));
  }
  Surface32 one_row(1000, 1);
  one_row.Clear(0xFF102030);
  const struct {
    const char* name;
    Surface32 picture;
    PngColour samples;
  } cases[] = {
      {"one row", one_row, PngColour::kRgb},
      {"flat, indexed", Colours(1), PngColour::kIndexed},
      {"noise, RGBA", noise, PngColour::kRgba},
  };
  for (const auto& c : cases) {
    ColourTable colours;
    colours.Add(c.picture.Pixels());
    PngFormat format{c.picture.Width(), c.picture.Height(), c.samples, {}};
    if (c.samples == PngColour::kIndexed) format.palette = colours.Palette();
    std::vector<std::uint8_t> rows(PngRowBytes(format) *
                                   static_cast<std::size_t>(c.picture.Height()));
    ASSERT_TRUE(PutPngRows(c.picture, format, &colours, rows)) << c.name;
    const std::vector<std::uint8_t> file = EncodePng(format, rows);
    EXPECT_TRUE(InflatedImageData(file, rows.size()) == rows) << c.name;
    const test::DecodedPng png = test::DecodePng(file);
    EXPECT_TRUE(png.picture == c.picture) << c.name << ": " << png.error;
  }
}

// Each refusal says why in both languages.
TEST(PngWriter, RefusesWhatNoFileCanHold) {
  EXPECT_THROW(test::EncodePng(Surface32()), Error);
  const std::vector<std::uint8_t> rows(9);  // rows of 3 bytes for 2 x 2 indexed
  const struct {
    PngFormat format;
    std::size_t bytes;
    const char* message;
  } cases[] = {
      {{0, 5, PngColour::kRgb, {}},
       0,
       "A picture of no pixels cannot be a PNG file | Obrázek bez pixelů nemůže být souborem "
       "PNG"},
      {{2, 2, PngColour::kIndexed, {}},
       6,
       "A PNG palette holds 1 to 256 colours, not 0 | Paleta PNG má 1 až 256 barev, ne 0"},
      {{2, 2, PngColour::kIndexed, std::vector<Argb>(257, kOpaqueBlack)},
       6,
       "A PNG palette holds 1 to 256 colours, not 257 | Paleta PNG má 1 až 256 barev, ne 257"},
      {{2, 2, PngColour::kIndexed, {kOpaqueBlack}},
       3,
       "PNG rows of 3 bytes for a picture of 2 x 2 | Řádky PNG o 3 B pro obrázek 2 x 2"},
      {{2, 2, PngColour::kIndexed, {kOpaqueBlack}},
       7,
       "PNG rows of 7 bytes for a picture of 2 x 2 | Řádky PNG o 7 B pro obrázek 2 x 2"},
  };
  for (const auto& c : cases) {
    try {
      EncodePng(c.format, std::span(rows).first(c.bytes));
      ADD_FAILURE() << c.message;
    } catch (const Error& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  EXPECT_NO_THROW(EncodePng({2, 2, PngColour::kIndexed, {kOpaqueBlack}}, std::span(rows).first(6)));
}

// A Czech letter draws its base letter and its mark over it, at the base
// letter's place, a row clear of it: the marks set "Chůze", "Chúze" and
// "Chuze" apart, and the line's width stays the base letters'.
TEST(LabelFont, CzechLettersWearTheirMarks) {
  using Strokes = std::vector<PixelRect>;
  auto with = [](Strokes strokes, const Strokes& more) {
    strokes.insert(strokes.end(), more.begin(), more.end());
    return strokes;
  };
  const int u = 10 + LabelWidth("Ch");  // where the u stands, on a line whose top is 20
  EXPECT_EQ(LabelStrokes(10, 20, "Chůze"),
            with(LabelStrokes(10, 20, "Chuze"), {{u + 1, 19, u + 2, 20},
                                                 {u + 2, 19, u + 3, 20},
                                                 {u + 1, 20, u + 2, 21},
                                                 {u + 2, 20, u + 3, 21}}))
      << "a ring over the small letter, a row clear of it";
  EXPECT_EQ(LabelStrokes(10, 20, "Č"),
            with(LabelStrokes(10, 20, "C"), {{11, 17, 12, 18}, {13, 17, 14, 18}, {12, 18, 13, 19}}))
      << "a caron over the capital, above the line";
  EXPECT_EQ(LabelStrokes(0, 0, "ť"), with(LabelStrokes(0, 0, "t"), {{4, 0, 5, 2}}));
  EXPECT_NE(LabelStrokes(0, 0, "ú"), LabelStrokes(0, 0, "ů"));
  EXPECT_EQ(LabelWidth("Umření Útok"), LabelWidth("Umreni Utok"));
}

// The base letters the font draws, which set the line's width.
TEST(LabelFont, CzechLettersHaveTheirBaseLettersOtherLettersAreQuestionMarks) {
  const std::pair<const char*, const char*> cases[] = {
      {"Walk / Chůze", "Walk / Chuze"},
      {"Stání na místě Útok Umření Žž", "Stani na miste Utok Umreni Zz"},
      {"größe.flc", "gr??e.flc"},
      {"\xFF\xC3", "??"},  // no well-formed sequence
      {"tab\there", "tab?here"},
  };
  for (const auto& [text, ascii] : cases) EXPECT_EQ(LabelAscii(text), ascii) << text;
}

TEST(LabelFont, StrokesStayInsideItsWidthAndLine) {
  int area = 0;
  for (const PixelRect& stroke : LabelStrokes(2, 3, "5_0")) {
    area += stroke.Width() * stroke.Height();
    EXPECT_GE(stroke.left, 2);
    EXPECT_LE(stroke.right, 2 + LabelWidth("5_0"));
    EXPECT_GE(stroke.top, 3);
    EXPECT_LE(stroke.bottom, 3 + kLabelLineHeight);
  }
  EXPECT_GT(area, 10);
}

}  // namespace
}  // namespace orlanvex
