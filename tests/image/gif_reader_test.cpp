/*
 * Checks the GIF reader against giflib, against the pixels each fixture was built from, and
 * against hand-written bytes. Most tests describe a GIF as a GifFixture, let EncodeGifFixture turn
 * it into bytes, load those through Load, and compare the size, indices and palette of each
 * frame's bitmap. Malformed input goes through ReasonFor, which turns the error into a string to
 * compare. Pixels are compared as palette indices in display order, so an interlaced frame must
 * come out like a plain one. Loading and making a bitmap can fail separately, and the tests keep
 * the two steps apart.
 */
#include "image/gif_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <random>

#include "platform/error_text.h"
#include "support/gif_fixture.h"
#include "support/giflib_gif.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

using test::EncodeGifFixture;
using test::FrameColourMap;
using test::GifFixture;
using test::GifFixtureFrame;
using test::GiflibColours;
using test::GiflibGif;
using test::SlurpGif;
using test::SolidFrame;
using test::WriteGifFixture;
using Bytes = std::vector<std::uint8_t>;

// Copies the pixels so that EXPECT_EQ compares length and content in one step. The braces pick the
// iterator-range constructor, because iterators do not convert to a byte.
Bytes Indices(const Surface8& bitmap) {
  return {bitmap.Pixels().begin(), bitmap.Pixels().end()};
}

// Builds entries that differ from each other, as green falls by one per entry, and from tables
// with another seed. Ramp(4, 10) has {17, 254, 11} as entry 1. Red wraps modulo 256 in larger
// tables.
std::vector<Rgb> Ramp(int entries, std::uint8_t seed) {
  std::vector<Rgb> table;
  for (int i = 0; i < entries; ++i) {
    table.push_back({static_cast<std::uint8_t>(i * 7 + seed), static_cast<std::uint8_t>(255 - i),
                     static_cast<std::uint8_t>(i ^ seed)});
  }
  return table;
}

// Structured content with noise, so the LZW table fills and restarts.
GifFixtureFrame NoisyFrame(int width, int height, int colours, unsigned seed) {
  // The raw generator output is used instead of a standard distribution, because only the former
  // is the same with every standard library. Equal arguments therefore give equal frames, which
  // the interlace test relies on.
  std::mt19937 rng(seed);
  GifFixtureFrame frame;
  frame.width = width;
  frame.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A disc around the centre whose squared radius is an eighth of the area: 40 x 37 gives 185,
      // a radius of about 13.6. For 1 x 1 the division gives 0 and the disc is empty.
      const bool figure = (x - width / 2) * (x - width / 2) + (y - height / 2) * (y - height / 2) <
                          width * height / 8;
      // Diagonal stripes inside the disc; outside, about one pixel in four is random and the
      // others are 0. Every index stays below colours.
      const int index = figure ? (x + y) % colours : (rng() % 4 == 0 ? rng() % colours : 0);
      frame.indices.push_back(static_cast<std::uint8_t>(index));
    }
  }
  return frame;
}

// The caller still has to set the frames. With no table given, the frames must bring local tables
// or their bitmaps cannot be made.
GifFixture Screen(int width, int height, std::vector<Rgb> global_table = {}) {
  GifFixture spec;
  spec.screen_width = width;
  spec.screen_height = height;
  spec.global_table = std::move(global_table);
  return spec;
}

// Entries past the table stay Rgb{}, so comparing with the result also checks the black padding.
// The table must not be longer than a Palette.
Palette PaletteOf(const std::vector<Rgb>& table) {
  Palette palette{};
  std::copy(table.begin(), table.end(), palette.begin());
  return palette;
}

// Uses the default size limit. The name given here is the prefix expected in error texts.
GifImage Load(const Bytes& bytes) {
  return GifImage::LoadFromMemory(bytes, "fixture.gif");
}

// Only loads and makes no bitmap, so a missing colour table does not show up here. Exceptions
// other than GifError pass through and fail the test.
std::string ReasonFor(const Bytes& bytes) {
  try {
    Load(bytes);
  } catch (const GifError& e) {
    return e.reason();
  }
  return "(no error)";
}

// The frames as giflib decodes them: indices in display order and the
// palette padded with black, as ours should be.
struct ReferenceFrame {
  int width = 0, height = 0;
  Bytes indices;
  Palette palette{};
};

std::vector<ReferenceFrame> DecodeWithGiflib(const Bytes& bytes) {
  const GiflibGif read = SlurpGif(bytes);
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  // On failure the empty result below makes the caller's frame count check fail.
  EXPECT_EQ(read.error, "");
  if (read.file == nullptr) return {};
  const GifFileType& gif = *read.file;
  std::vector<ReferenceFrame> frames;
  for (int i = 0; i < gif.ImageCount; ++i) {
    const SavedImage& image = gif.SavedImages[i];
    ReferenceFrame frame;
    frame.width = image.ImageDesc.Width;
    frame.height = image.ImageDesc.Height;
    // giflib keeps one byte per pixel, row after row. They are copied, so the reference does not
    // depend on giflib's memory.
    frame.indices.assign(image.RasterBits, image.RasterBits + frame.width * frame.height);
    const std::vector<Rgb> colours = GiflibColours(FrameColourMap(gif, i));
    // The palette starts out black, so a map shorter than the palette leaves its tail black.
    std::copy(colours.begin(), colours.end(), frame.palette.begin());
    frames.push_back(std::move(frame));
  }
  return frames;
}

// The spec is kept beside the name so that decoded pixels can also be compared with the indices
// that were encoded.
struct ValidCase {
  const char* name;
  GifFixture spec;
};

std::vector<ValidCase> ValidCases() {
  std::vector<ValidCase> cases;
  {
    GifFixture spec = Screen(97, 61, Ramp(256, 3));
    spec.frames = {NoisyFrame(97, 61, 256, 1), NoisyFrame(97, 61, 256, 2)};
    cases.push_back({"global table, full table restarts", spec});
  }
  {
    GifFixture spec = Screen(40, 37, Ramp(16, 9));
    // 37 rows do not divide evenly among the interlace passes, which carry 5, 5, 9 and 18 rows.
    // The second frame's table has five entries, which is not a power of two.
    spec.frames = {NoisyFrame(40, 37, 16, 3), NoisyFrame(40, 37, 5, 4)};
    spec.frames[0].interlaced = true;
    spec.frames[1].local_table = Ramp(5, 77);
    spec.netscape_loop = true;
    cases.push_back({"interlaced, local table, loop extension", spec});
  }
  {
    GifFixture spec = Screen(64, 64, Ramp(2, 1));
    spec.frames = {NoisyFrame(1, 1, 2, 5), NoisyFrame(3, 50, 2, 6), NoisyFrame(64, 2, 2, 7)};
    spec.frames[1].interlaced = true;
    // The transparent index must not change the decoded pixels: the comparison still expects the
    // indices as they were encoded.
    spec.frames[2].transparent_index = 1;
    cases.push_back({"tiny and thin frames, two colours", spec});
  }
  {
    GifFixture spec = Screen(300, 200);
    spec.frames = {NoisyFrame(300, 200, 256, 8)};
    spec.frames[0].local_table = Ramp(256, 50);
    spec.frames[0].interlaced = true;
    cases.push_back({"large interlaced frame with a local table only", spec});
  }
  {
    // A code size larger than the table needs, frames placed off the
    // screen's corner, and delays in graphic control extensions.
    GifFixture spec = Screen(50, 40, Ramp(4, 11));
    spec.frames = {NoisyFrame(30, 20, 4, 9), NoisyFrame(50, 40, 4, 10)};
    // Four colours would need a code size of 2, with clear code 4. With 8 the clear code is 256,
    // the end code 257, and codes start 9 bits wide.
    spec.frames[0].min_code_size = 8;
    // The offset must not enlarge the bitmap, which stays 30 x 20 on the 50 x 40 screen.
    spec.frames[0].left = 7;
    spec.frames[0].top = 5;
    spec.frames[0].delay_cs = 7;
    spec.frames[1].delay_cs = 0;
    cases.push_back({"wide code size, offset frame, delays", spec});
  }
  return cases;
}

TEST(GifReader, MatchesGiflibFrameByFrame) {
  for (const ValidCase& c : ValidCases()) {
    SCOPED_TRACE(c.name);
    const Bytes bytes = EncodeGifFixture(c.spec);
    const GifImage ours = Load(bytes);
    const std::vector<ReferenceFrame> reference = DecodeWithGiflib(bytes);
    // Has to stop the test on a mismatch, since the loop uses one index for both decoders' frames
    // and for the spec's.
    ASSERT_EQ(ours.FrameCount(), reference.size());
    for (std::size_t i = 0; i < reference.size(); ++i) {
      const Surface8& bitmap = ours.Frame(i).Bitmap();
      EXPECT_EQ(bitmap.Width(), reference[i].width);
      EXPECT_EQ(bitmap.Height(), reference[i].height);
      EXPECT_EQ(Indices(bitmap), reference[i].indices) << "frame " << i;
      EXPECT_EQ(bitmap.Colours(), reference[i].palette) << "frame " << i;
      // Comparing with the source as well catches a mistake that both decoders would share. The
      // spec holds its indices in display order, even for interlaced frames.
      EXPECT_EQ(Indices(bitmap), c.spec.frames[i].indices) << "frame " << i;
    }
  }
}

TEST(GifReader, InterlacedFrameGivesTheSameBitmapAsPlain) {
  // The passes start at rows 0, 4, 2 and 1, so the small heights leave some passes empty: height 1
  // has only the first, height 3 lacks the one from row 4. Heights 9, 13 and 17 end on a row that
  // just adds one more to a pass.
  for (int height : {1, 2, 3, 5, 8, 9, 13, 17}) {
    GifFixture spec = Screen(11, height, Ramp(8, 0));
    // Both frames use the height as seed and so have the same pixels; only the interlace flag set
    // below differs.
    spec.frames = {NoisyFrame(11, height, 8, height), NoisyFrame(11, height, 8, height)};
    spec.frames[1].interlaced = true;
    const GifImage gif = Load(EncodeGifFixture(spec));
    EXPECT_FALSE(gif.Frame(0).Interlaced());
    EXPECT_TRUE(gif.Frame(1).Interlaced());
    EXPECT_EQ(Indices(gif.Frame(1).Bitmap()), Indices(gif.Frame(0).Bitmap())) << height;
    EXPECT_EQ(Indices(gif.Frame(1).Bitmap()), spec.frames[0].indices) << height;
  }
}

TEST(GifReader, ActiveTableIsLocalElseGlobalElseFrameZerosLocal) {
  // Seeds and sizes all differ, so a palette taken from the wrong table cannot match by chance.
  const std::vector<Rgb> global = Ramp(4, 10), local0 = Ramp(8, 20), local1 = Ramp(2, 30);
  GifFixture with_global = Screen(2, 2, global);
  with_global.frames = {SolidFrame(2, 2, 1, local1), SolidFrame(2, 2, 1)};
  const GifImage a = Load(EncodeGifFixture(with_global));
  EXPECT_EQ(a.Frame(0).Bitmap().Colours(), PaletteOf(local1));
  EXPECT_EQ(a.Frame(1).Bitmap().Colours(), PaletteOf(global));

  GifFixture without_global = Screen(2, 2);
  // Frame 1 has neither a local nor a global table and borrows frame 0's. Frame 2 shows that its
  // own table still comes first.
  without_global.frames = {SolidFrame(2, 2, 1, local0), SolidFrame(2, 2, 1),
                           SolidFrame(2, 2, 1, local1)};
  const GifImage b = Load(EncodeGifFixture(without_global));
  EXPECT_EQ(b.Frame(0).Bitmap().Colours(), PaletteOf(local0));
  EXPECT_EQ(b.Frame(1).Bitmap().Colours(), PaletteOf(local0));
  EXPECT_EQ(b.Frame(2).Bitmap().Colours(), PaletteOf(local1));
}

TEST(GifReader, NoTableAnywhereFailsOnlyWhenTheBitmapIsMade) {
  GifFixture spec = Screen(3, 3);
  // Frame 1's table must not help frame 0: only frame 0's own table serves as a fallback for
  // others. The file still loads, and frame 1 stays usable.
  spec.frames = {SolidFrame(3, 3, 2), SolidFrame(3, 3, 1, Ramp(4, 0))};
  const GifImage gif = Load(EncodeGifFixture(spec));
  ASSERT_EQ(gif.FrameCount(), 2u);
  EXPECT_NO_THROW(gif.Frame(1).Bitmap());
  try {
    gif.Frame(0).Bitmap();
    FAIL() << "no error";
  } catch (const GifError& e) {
    EXPECT_EQ(e.reason(), "No global or local color table defined");
    EXPECT_STREQ(e.what(), "fixture.gif: No global or local color table defined");
  }
}

TEST(GifReader, FrameSmallerThanTheScreenKeepsItsStoredSize) {
  GifFixture spec = Screen(50, 40, Ramp(4, 0));
  spec.frames = {SolidFrame(7, 3, 2)};
  spec.frames[0].left = 10;
  spec.frames[0].top = 20;
  const GifImage gif = Load(EncodeGifFixture(spec));
  EXPECT_EQ(gif.Frame(0).Width(), 7);
  EXPECT_EQ(gif.Frame(0).Height(), 3);
  EXPECT_EQ(Indices(gif.Frame(0).Bitmap()), Bytes(21, 2));
}

TEST(GifReader, StoredZeroInEitherSizeTakesTheScreensSizeForBoth) {
  for (auto [width, height] : {std::pair{0, 5}, {5, 0}, {0, 0}}) {
    GifFixture spec = Screen(6, 4, Ramp(4, 0));
    // The 24 indices are made for the full 6 x 4 before the size is overwritten, so only the size
    // in the descriptor is zero. Index 3 differs from the fill value 0, so missing pixels would
    // show.
    GifFixtureFrame frame = SolidFrame(6, 4, 3);
    frame.width = width;
    frame.height = height;
    spec.frames = {frame};
    const GifImage gif = Load(EncodeGifFixture(spec));
    EXPECT_EQ(gif.Frame(0).Width(), 6);
    EXPECT_EQ(gif.Frame(0).Height(), 4);
    EXPECT_EQ(Indices(gif.Frame(0).Bitmap()), Bytes(24, 3));
  }
}

// Pixels 1, 2, 3, 1, 2, 3, ...: never the fill, so the decoded part shows.
GifFixtureFrame PatternFrame(int width, int height) {
  GifFixtureFrame frame;
  frame.width = width;
  frame.height = height;
  for (int i = 0; i < width * height; ++i) frame.indices.push_back(1 + i % 3);
  return frame;
}

TEST(GifReader, DataCutOffInsideAnImageLoadsWithTheRestFilled) {
  // Missing pixels become the transparent index when the frame has one, otherwise 0. Neither 0 nor
  // 7 occurs in the pattern.
  for (std::optional<int> transparent : {std::optional<int>{}, std::optional<int>{7}}) {
    GifFixture spec = Screen(40, 30, Ramp(8, 0));
    GifFixtureFrame frame = PatternFrame(40, 30);
    frame.transparent_index = transparent;
    frame.cut_data_after = 60;
    spec.frames = {frame};
    const GifImage gif = Load(EncodeGifFixture(spec));
    ASSERT_EQ(gif.FrameCount(), 1u);
    const Bytes got = Indices(gif.Frame(0).Bitmap());
    // How many pixels survive the cut depends on the LZW codes, so the border is searched for
    // instead of being fixed. Before it the pixels must match the source, and after it there may
    // be only fill.
    const auto first_fill = std::find(got.begin(), got.end(), transparent.value_or(0));
    const auto decoded = static_cast<std::size_t>(first_fill - got.begin());
    EXPECT_GT(decoded, 0u);
    EXPECT_LT(decoded, got.size());
    EXPECT_TRUE(std::equal(got.begin(), first_fill, frame.indices.begin()));
    EXPECT_TRUE(
        std::all_of(first_fill, got.end(), [&](int i) { return i == transparent.value_or(0); }));
  }
}

TEST(GifReader, EarlyEndCodeAndCutBeforeTheDataFillTheRest) {
  GifFixture spec = Screen(5, 4, Ramp(8, 0));
  GifFixtureFrame short_data = PatternFrame(5, 4);
  // Seven pixels are encoded before the end code, so the other 13 of the 20 must take the
  // transparent index 6.
  short_data.encode_only = 7;
  short_data.transparent_index = 6;
  GifFixtureFrame no_data = PatternFrame(5, 4);
  no_data.cut_data_after = 0;  // the file ends right after the code size byte
  // The frame without data has to come last, because the file ends inside it. It has no
  // transparent index, so its fill is 0.
  spec.frames = {short_data, no_data};
  const GifImage gif = Load(EncodeGifFixture(spec));
  ASSERT_EQ(gif.FrameCount(), 2u);
  Bytes expected = short_data.indices;
  std::fill(expected.begin() + 7, expected.end(), 6);
  EXPECT_EQ(Indices(gif.Frame(0).Bitmap()), expected);
  EXPECT_EQ(Indices(gif.Frame(1).Bitmap()), Bytes(20, 0));
}

TEST(GifReader, ExtensionsAfterTheLastImageMakeAnItemWithoutImage) {
  GifFixture spec = Screen(4, 4, Ramp(4, 0));
  spec.frames = {SolidFrame(4, 4, 1), SolidFrame(4, 4, 2)};
  spec.comment_after_last_image = true;
  for (bool trailer : {true, false}) {
    spec.trailer = trailer;
    const GifImage gif = Load(EncodeGifFixture(spec));
    // FrameCount counts items, not images: two images and the trailing comment give 3. Code that
    // walks the frames has to ask HasImage before Bitmap, which throws for such an item.
    ASSERT_EQ(gif.FrameCount(), 3u);
    EXPECT_TRUE(gif.Frame(1).HasImage());
    EXPECT_FALSE(gif.Frame(2).HasImage());
    EXPECT_EQ(gif.Frame(2).Width(), 0);
    EXPECT_EQ(gif.Frame(2).Height(), 0);
    EXPECT_THROW(gif.Frame(2).Bitmap(), GifError);
  }
}

TEST(GifReader, IndexBeyondTheTableShowsBlack) {
  GifFixture spec = Screen(4, 1, Ramp(4, 100));
  GifFixtureFrame frame = SolidFrame(4, 1, 0);
  frame.indices = {0, 3, 4, 200};
  spec.frames = {frame};
  const GifImage gif = Load(EncodeGifFixture(spec));
  const Surface8& bitmap = gif.Frame(0).Bitmap();
  // Indices past the table are kept as they are; the black comes from the palette's padding. Entry
  // 3, the last real one, is {121, 252, 103} and so cannot be mistaken for padding.
  EXPECT_EQ(Indices(bitmap), (Bytes{0, 3, 4, 200}));
  EXPECT_EQ(bitmap.Colours()[3], spec.global_table[3]);
  EXPECT_EQ(bitmap.Colours()[4], Rgb{});
  EXPECT_EQ(bitmap.Colours()[200], Rgb{});
}

TEST(GifReader, ReadingStopsSilentlyAtTrailerZeroByteOrUnknownIntroducer) {
  GifFixture one = Screen(2, 2, Ramp(2, 0));
  one.frames = {SolidFrame(2, 2, 1)};
  one.trailer = false;
  const Bytes first = EncodeGifFixture(one);
  // Skips 6 bytes of signature, 7 of screen descriptor and two table entries of 3 bytes each. What
  // remains is one complete image that could be read again.
  Bytes image_block(first.begin() + 13 + 6, first.end());  // after header and table
  for (std::uint8_t stop : {0x3B, 0x00, 0x99}) {
    Bytes bytes = first;
    bytes.push_back(stop);
    // If reading went on past the stop byte, this second image would raise the count to 2, and the
    // unknown extension label after it would raise an error.
    bytes.insert(bytes.end(), image_block.begin(), image_block.end());
    bytes.insert(bytes.end(), {0x21, 0x42});  // would be an error if it were read
    EXPECT_EQ(Load(bytes).FrameCount(), 1u) << int{stop};
  }
  EXPECT_EQ(Load(first).FrameCount(), 1u);  // no trailer at all
}

// The logical screen of 1 x 1 with a global table of two entries.
Bytes Header() {
  // Sizes are stored low byte first. In 0x80 the top bit announces a global table and the low
  // three bits, 0, give 2^(0+1) = 2 entries: black and white, the last six bytes.
  return {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255};
}

Bytes HeaderWith(std::initializer_list<std::uint8_t> tail) {
  Bytes bytes = Header();
  bytes.insert(bytes.end(), tail);
  return bytes;
}

// An image descriptor of 2 x 1 without local table, then LZW data of code size 2.
Bytes ImageWith(std::initializer_list<std::uint8_t> data) {
  // The final 2 is the code size, so data must start with the length of its first sub-block and
  // bring its own zero terminator.
  Bytes bytes = HeaderWith({0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2});
  bytes.insert(bytes.end(), data);
  return bytes;
}

// Each case is checked by its reason, so input refused for the wrong cause fails too. To follow
// the LZW bytes, read bits from the lowest up: 0x4C 0x0A gives 4, 1, 1, 5; 0xCC 0x01 gives 4, 1,
// 7; and 0x34 gives 4, 6.
TEST(GifReader, MalformedInputRaisesTheMatchingError) {
  // LZW codes of 3 bits, first in the lowest bits: clear 4, end 5, next free 6.
  struct Case {
    const char* what;
    Bytes bytes;
    const char* reason;
  };
  // clear, 1, 1, end: the well-formed shape the cases below break
  ASSERT_EQ(Indices(Load(ImageWith({2, 0x4C, 0x0A, 0})).Frame(0).Bitmap()), (Bytes{1, 1}));
  const Bytes header = Header();
  // The cut cases announce more than they hold: the global table keeps 4 of its 6 bytes, and 0x81
  // promises four local entries, 12 bytes, where 3 follow. Running out of data inside the LZW data
  // is no error, so no such case stands here.
  const std::vector<Case> cases = {
      {"text file", {'h', 'e', 'l', 'l', 'o', '!', 1, 0, 1, 0, 0, 0, 0}, "Invalid GIF signature"},
      {"other signature", {'G', 'I', 'X', '8', '9', 'a'}, "Invalid GIF signature"},
      {"empty file", {}, "Premature end of data"},
      {"cut signature", {'G', 'I'}, "Premature end of data"},
      {"cut screen", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1}, "Premature end of data"},
      {"cut global table", Bytes(header.begin(), header.end() - 2), "Premature end of data"},
      {"cut image descriptor", HeaderWith({0x2C, 0, 0, 0, 0, 2}), "Premature end of data"},
      {"cut local table", HeaderWith({0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0x81, 1, 2, 3}),
       "Premature end of data"},
      {"cut extension label", HeaderWith({0x21}), "Premature end of data"},
      {"cut comment", HeaderWith({0x21, 0xFE, 5, 'a', 'b'}), "Premature end of data"},
      {"comment without terminator", HeaderWith({0x21, 0xFE, 1, 'a'}), "Premature end of data"},
      {"cut graphic control", HeaderWith({0x21, 0xF9, 4, 1, 0}), "Premature end of data"},
      {"unknown extension", HeaderWith({0x21, 0x42, 0}), "Unknown extension type"},
      {"application block of 10",
       HeaderWith({0x21, 0xFF, 10, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', 0}),
       "Unsupported Application Extension block size"},
      {"application block of 0", HeaderWith({0x21, 0xFF, 0}),
       "Unsupported Application Extension block size"},
      {"code size 0", HeaderWith({0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 1, 0, 0}),
       "Invalid GIF data"},
      {"code size 9", HeaderWith({0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0, 9, 1, 0, 0}),
       "Invalid GIF data"},
      // clear, 1, then 7 while 6 is the next free entry
      {"code beyond the table", ImageWith({2, 0xCC, 0x01, 0}), "Invalid GIF data"},
      // clear, then 6: the next free entry with no code before it
      {"next free entry first", ImageWith({1, 0x34, 0}), "Circular decoder table entry"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReasonFor(c.bytes), c.reason) << c.what;
}

// Whatever the damage, loading either succeeds or raises GifError; never a
// crash or a read outside the data (the sanitizer build watches for those).
TEST(GifReader, DamagedFilesLoadOrRaiseGifError) {
  // The fixture combines a global table, a plain and an interlaced frame, transparency and
  // extensions, so that cuts and changed bytes land in many kinds of block.
  GifFixture spec = Screen(30, 20, Ramp(16, 0));
  spec.frames = {NoisyFrame(30, 20, 16, 1), NoisyFrame(30, 20, 16, 2)};
  spec.frames[1].interlaced = true;
  spec.frames[1].transparent_index = 3;
  spec.netscape_loop = true;
  spec.comment_after_last_image = true;
  const Bytes valid = EncodeGifFixture(spec);
  auto load_or_gif_error = [](const Bytes& bytes) {
    try {
      // A small limit, so a damaged size never makes the test allocate much.
      const GifImage gif = GifImage::LoadFromMemory(bytes, "damaged.gif", 1 << 20);
      for (std::size_t i = 0; i < gif.FrameCount(); ++i) {
        // Without this check an item without image would throw from Bitmap, and the catch below
        // would swallow it unnoticed.
        if (gif.Frame(i).HasImage()) {
          const Surface8& bitmap = gif.Frame(i).Bitmap();
          ASSERT_EQ(bitmap.Pixels().size(),
                    static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
        }
      }
    } catch (const GifError&) {
    }
  };
  // Runs from the empty file up to and including the whole one.
  for (std::size_t length = 0; length <= valid.size(); ++length) {
    load_or_gif_error(Bytes(valid.begin(), valid.begin() + length));
  }
  // The fixed seed makes a failing round repeatable.
  std::mt19937 rng(7);
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes = valid;
    // Overwrites one to four whole bytes, possibly the same one twice. The right side of an
    // assignment is evaluated first since C++17, so value and position are drawn in a fixed order.
    for (int flips = 1 + rng() % 4; flips > 0; --flips) bytes[rng() % bytes.size()] = rng();
    load_or_gif_error(bytes);
  }
}

TEST(GifReader, ErrorTextNamesTheSource) {
  try {
    // Six bytes, because a shorter input would be reported as a premature end instead of a wrong
    // signature.
    GifImage::LoadFromMemory(Bytes{'B', 'M', 0, 0, 0, 0}, "/tmp/temp.gif");
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "/tmp/temp.gif: Invalid GIF signature");
  }
}

TEST(GifReader, FrameOverTheSizeLimitIsRefusedBeforeDecoding) {
  GifFixture huge = Screen(1, 1, Ramp(2, 0));
  GifFixtureFrame frame = SolidFrame(1, 1, 0);
  frame.width = 65535;
  frame.height = 65535;  // 4 GiB of pixels, announced in a few bytes
  huge.frames = {frame};
  EXPECT_EQ(ReasonFor(EncodeGifFixture(huge)), "GIF frame too large");

  GifFixture two = Screen(10, 10, Ramp(2, 0));
  two.frames = {SolidFrame(10, 10, 1), SolidFrame(10, 10, 1)};
  const Bytes bytes = EncodeGifFixture(two);
  // The limit applies to the pixels of all frames together: 2 x 100 just fits 200 and fails at
  // 199. With 150 below, the first frame alone would fit and the second goes over.
  EXPECT_EQ(GifImage::LoadFromMemory(bytes, "two.gif", 200).FrameCount(), 2u);
  EXPECT_THROW(GifImage::LoadFromMemory(bytes, "two.gif", 199), GifError);
  try {
    GifImage::LoadFromMemory(bytes, "two.gif", 150);
  } catch (const GifError& e) {
    EXPECT_EQ(e.reason(), "GIF frame too large");
  }
}

TEST(GifReader, LoadsFromFileAndLetsItGo) {
  test::TempDir dir;
  const std::string path = dir.Folder() + "temp.gif";
  GifFixture spec = Screen(20, 20, Ramp(16, 0));
  spec.frames = {NoisyFrame(20, 20, 16, 1), NoisyFrame(20, 20, 16, 2)};
  WriteGifFixture(path, spec);
  const GifImage gif = GifImage::LoadFromFile(path);
  // Removing the file before any bitmap is requested shows that the image needs nothing more from
  // it.
  ASSERT_TRUE(std::filesystem::remove(path));
  ASSERT_EQ(gif.FrameCount(), 2u);
  EXPECT_EQ(Indices(gif.Frame(1).Bitmap()), spec.frames[1].indices);
  // Equal addresses show that repeated calls return the same bitmap instead of making a new one.
  EXPECT_EQ(&gif.Frame(1).Bitmap(), &gif.Frame(1).Bitmap());
}

TEST(GifReader, FileThatCannotBeOpenedNamesFileAndReason) {
  test::TempDir dir;
  const std::string path = dir.Folder() + "missing.gif";
  try {
    GifImage::LoadFromFile(path);
    FAIL() << "no error";
  } catch (const Error& e) {
    const std::string text = e.what();
    // Only the path and the system's text for ENOENT are looked for, since that text differs
    // between platforms and the words around it are not fixed here.
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_NE(text.find(ErrorText(ENOENT)), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace orlanvex
