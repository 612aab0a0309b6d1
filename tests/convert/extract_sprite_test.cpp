/*
 * Checks how one GIF frame becomes one sprite: recoloured, cropped to its pixels with green, shown
 * in the preview and then written as a BMP file. The GIFs are drawn as palette indices, encoded in
 * memory and loaded through GifImage, so the frames come from the program's own reader. The
 * fixture's host records previews and pumps, and ExpectSprite holds one expected surface against
 * the preview, the file and the returned width. The later tests fix the order of preview, pump and
 * write, and what remains when one of them fails.
 */
#include "convert/extract_sprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "image/bmp_writer.h"
#include "platform/file_system.h"
#include "support/file_bytes.h"
#include "support/gif_fixture.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

using test::EncodeGifFixture;
using test::GifFixture;
using test::GifFixtureFrame;
using test::ReadFileBytes;
using test::RecordingHost;
using test::TempDir;

// Palette indices of the test GIFs' global table.
enum : std::uint8_t { kPurple, kFigure, kDark, kOrange, kGreenish, kWhite, kRedBlue, kBlack };

// The order must match the enum above, since Colour and the encoded frames both look colours up by
// those indices. A GIF colour table holds a power of two of entries, here eight.
const std::vector<Rgb> kTable = {{255, 0, 255}, {40, 160, 32},   {3, 3, 3},    {250, 100, 50},
                                 {0, 200, 30},  {255, 255, 255}, {200, 0, 50}, {0, 0, 0}};

Argb Colour(std::uint8_t index) {
  const Rgb c = kTable[index];
  return MakeArgb(c.r, c.g, c.b);
}

GifFixtureFrame Frame(int w, int h, std::vector<std::uint8_t> indices) {
  GifFixtureFrame frame;
  frame.width = w;
  frame.height = h;
  frame.indices = std::move(indices);
  return frame;
}

// A purple w x h frame with the given pixels set to the given indices.
GifFixtureFrame DrawnFrame(int w, int h,
                           const std::vector<std::tuple<int, int, std::uint8_t>>& px) {
  // Pixels are stored row by row: in a 12 wide frame (2, 5) lands at 5 * 12 + 2 = 62. What isn't
  // drawn stays purple, which the background pass turns black and the crop leaves out.
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(w) * h, kPurple);
  for (auto [x, y, index] : px) indices[static_cast<std::size_t>(y) * w + x] = index;
  return Frame(w, h, std::move(indices));
}

// With trailing_comment set, the loaded list gains a last item that has no image. The screen size
// is read from the first frame before frames is moved from.
GifImage Gif(std::vector<GifFixtureFrame> frames, bool trailing_comment = false) {
  GifFixture spec;
  spec.screen_width = frames.empty() ? 1 : frames[0].width;
  spec.screen_height = frames.empty() ? 1 : frames[0].height;
  spec.global_table = kTable;
  spec.frames = std::move(frames);
  spec.comment_after_last_image = trailing_comment;
  return GifImage::LoadFromMemory(EncodeGifFixture(spec), "test.gif");
}

Surface32 Row(const std::vector<Argb>& colours) {
  Surface32 s(static_cast<int>(colours.size()), 1);
  for (int x = 0; x < s.Width(); ++x) s.SetPixel(x, 0, colours[x]);
  return s;
}

class ExtractSpriteTest : public testing::Test {
 protected:
  void SetUp() override { setup_.preview = host_.Preview(); }
  std::string SpritePath() const { return dir_.Folder() + "5_0.bmp"; }

  // Extracts frame i, then checks that the preview, the file and the width
  // all match the expected sprite.
  void ExpectSprite(const GifImage& gif, std::size_t i, const Surface32& expected) {
    // The same path serves each call in a test, so a second call also has to replace the first
    // one's file.
    EXPECT_EQ(ExtractSprite(gif, i, SpritePath(), setup_, host_), expected.Width());
    // Stops here if nothing was shown, as back() on an empty vector is undefined.
    ASSERT_FALSE(host_.shown.empty());
    EXPECT_EQ(host_.shown.back(), expected);
    EXPECT_EQ(ReadFileBytes(SpritePath()), EncodeSpriteFile(expected));
  }

  TempDir dir_;
  // Declared before setup_, so it is destroyed after the setup that holds its preview.
  RecordingHost host_;
  ConvertSetup setup_;
};

// The background pass always, the near-black and near-white pass only with the option.
TEST_F(ExtractSpriteTest, RecoloursWithTheOptionOnAndOff) {
  // Figure pixels at both ends keep every colour inside the box.
  const GifImage gif = Gif({DrawnFrame(9, 3,
                                       {{1, 1, kFigure},
                                        {2, 1, kPurple},
                                        {3, 1, kDark},
                                        {4, 1, kOrange},
                                        {5, 1, kGreenish},
                                        {6, 1, kWhite},
                                        {7, 1, kFigure}})});
  // The crop runs from column 1 to 7 of row 1, giving a 7x1 sprite. The figure colour (40, 160,
  // 32) comes through both passes unchanged, so it is expected as it stands in both cases.
  const Argb figure = Colour(kFigure);

  setup_.near_black = false;
  ExpectSprite(gif, 0,
               Row({figure, kOpaqueBlack, Colour(kDark), Colour(kOrange), Colour(kGreenish),
                    Colour(kWhite), figure}));

  // One extreme channel can be enough: orange (250, 100, 50) goes to F7F7F7 and greenish (0, 200,
  // 30) to 080808, though neither is near white or black as a whole.
  setup_.near_black = true;
  ExpectSprite(gif, 0,
               Row({figure, kOpaqueBlack, 0xFF080808, 0xFFF7F7F7, 0xFF080808, 0xFFF7F7F7, figure}));
}

TEST_F(ExtractSpriteTest, CropsToThePixelsWithGreen) {
  // (2, 5) and (9, 3): columns 2 to 9, rows 3 to 5.
  const GifImage gif = Gif({DrawnFrame(12, 8, {{2, 5, kFigure}, {9, 3, kWhite}, {5, 4, kBlack}})});
  // Both ends count: 9 - 2 + 1 = 8 columns and 5 - 3 + 1 = 3 rows. The figure pixel moves to (2 -
  // 2, 5 - 3) = (0, 2), the white one to (7, 0).
  Surface32 expected(8, 3);
  expected.Clear(kOpaqueBlack);
  expected.SetPixel(0, 2, Colour(kFigure));
  // White is expected recoloured although the test sets no option, so this relies on near_black
  // being on by default.
  expected.SetPixel(7, 0, 0xFFF7F7F7);
  ExpectSprite(gif, 0, expected);
}

TEST_F(ExtractSpriteTest, SinglePixelAtTheOriginGivesAOnePixelSprite) {
  const GifImage gif = Gif({DrawnFrame(5, 4, {{0, 0, kFigure}})});
  ExpectSprite(gif, 0, Row({Colour(kFigure)}));
}

// Mended: a frame with no green, or a list item without an image, gives one
// opaque black pixel instead of ending the run.
TEST_F(ExtractSpriteTest, FrameWithoutGreenGivesOneBlackPixel) {
  // Red-blue (200, 0, 50) is bright but has green 0, so it counts as background and leaves the
  // crop no box.
  const GifImage gif = Gif({DrawnFrame(6, 6, {{2, 2, kRedBlue}, {3, 3, kBlack}})});
  ExpectSprite(gif, 0, Row({kOpaqueBlack}));
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"Preview 1x1", "PumpEvents"}));
}

TEST_F(ExtractSpriteTest, ItemWithoutImageGivesOneBlackPixel) {
  const GifImage gif = Gif({DrawnFrame(4, 4, {{1, 1, kFigure}})}, /*trailing_comment=*/true);
  // Makes sure the comment really became a second item without an image; otherwise the check below
  // would test something else.
  ASSERT_EQ(gif.FrameCount(), 2u);
  ASSERT_FALSE(gif.Frame(1).HasImage());
  ExpectSprite(gif, 1, Row({kOpaqueBlack}));
}

TEST_F(ExtractSpriteTest, ShowsAndPumpsBeforeTheFileIsWritten) {
  const GifImage gif = Gif({DrawnFrame(4, 4, {{1, 1, kFigure}, {2, 3, kFigure}})});
  // Starts as true so that the test fails if the pump is never called.
  bool file_during_pump = true;
  host_.on_pump = [&] { file_during_pump = FileExists(SpritePath()); };
  ExtractSprite(gif, 0, SpritePath(), setup_, host_);
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"Preview 2x3", "PumpEvents"}));
  EXPECT_FALSE(file_during_pump);
  EXPECT_TRUE(FileExists(SpritePath()));
}

TEST_F(ExtractSpriteTest, ErrorFromThePumpLeavesNoFile) {
  const GifImage gif = Gif({DrawnFrame(4, 4, {{1, 1, kFigure}})});
  // The pump runs between preview and write, so cancelling there must end the call before the file
  // is created.
  host_.on_pump = [] { throw RunCancelled("closed"); };
  EXPECT_THROW(ExtractSprite(gif, 0, SpritePath(), setup_, host_), RunCancelled);
  EXPECT_FALSE(FileExists(SpritePath()));
}

TEST_F(ExtractSpriteTest, ReplacesALargerFileToTheNewLength) {
  WriteWholeFile(SpritePath(), std::string(5000, 'x'));
  const GifImage gif = Gif({DrawnFrame(4, 4, {{1, 1, kFigure}})});
  ExpectSprite(gif, 0, Row({Colour(kFigure)}));
  // 54 bytes of BMP headers and one row of 4 bytes; anything left of the old 5000 would show here.
  EXPECT_EQ(ReadFileBytes(SpritePath()).size(), 58u);
}

TEST_F(ExtractSpriteTest, UnwritableFileRaisesAnErrorNamingIt) {
  // The folder is never created, so opening the file for writing fails.
  const std::string path = dir_.Folder() + "missing" + kPathSeparator + "5_0.bmp";
  const GifImage gif = Gif({DrawnFrame(4, 4, {{1, 1, kFigure}})});
  try {
    ExtractSprite(gif, 0, path, setup_, host_);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  // The preview keeps the sprite that reached it.
  EXPECT_EQ(host_.shown.size(), 1u);
}

TEST_F(ExtractSpriteTest, FrameWithoutColourTableRaisesTheReadersError) {
  // Built without Gif(), which would set the global table. Loading stays outside the try block: it
  // must succeed, and the error is expected once the frame's colours are needed.
  GifFixture spec;
  spec.screen_width = spec.screen_height = 2;
  spec.frames = {Frame(2, 2, {0, 0, 0, 0})};
  const GifImage gif = GifImage::LoadFromMemory(EncodeGifFixture(spec), "test.gif");
  try {
    ExtractSprite(gif, 0, SpritePath(), setup_, host_);
    FAIL() << "no error";
  } catch (const GifError& e) {
    EXPECT_EQ(e.reason(), "No global or local color table defined");
  }
  EXPECT_FALSE(FileExists(SpritePath()));
}

}  // namespace
}  // namespace orlanvex
