/*
 * Encodes GIF specs built from seeded noise with EncodeGif, reads the bytes back through giflib,
 * and compares the result with the spec field by field. Giflib acts as an independent reader, so a
 * mistake in the encoder cannot be hidden by a matching mistake in a decoder. One case shares a
 * global colour table between frames, the other gives each frame its own.
 */
#include "image/gif_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "support/giflib_gif.h"

namespace orlanvex {
namespace {

using test::GiflibColours;
using test::GiflibFile;
using test::GiflibGif;
using test::SlurpGif;
using Bytes = std::vector<std::uint8_t>;

// Green falls by one per entry, so up to 256 entries all differ and a shifted or swapped entry
// shows. Red and blue wrap at 256: entry 255 of Table(256, 3) is {2, 0, 253}.
std::vector<Rgb> Table(int entries, int seed) {
  std::vector<Rgb> table;
  for (int i = 0; i < entries; ++i) {
    table.push_back({static_cast<std::uint8_t>(i + seed), static_cast<std::uint8_t>(255 - i),
                     static_cast<std::uint8_t>(i * seed)});
  }
  return table;
}

// Runs broken by noise, so the LZW table fills and restarts on large frames.
GifFrameSpec NoisyFrame(int width, int height, int colours, int delay_cs, unsigned seed) {
  std::mt19937 rng(seed);
  GifFrameSpec frame;
  frame.width = width;
  frame.height = height;
  frame.delay_cs = delay_cs;
  for (int i = 0; i < width * height; ++i) {
    // Runs are nine pixels long, and about one pixel in five is replaced by a random index. Both
    // branches stay below colours, which must not exceed 256 for an index to fit its byte.
    frame.indices.push_back(
        static_cast<std::uint8_t>(rng() % 5 == 0 ? rng() % colours : i / 9 % colours));
  }
  return frame;
}

// The table as written: padded with black to a power of two.
std::vector<Rgb> Padded(std::vector<Rgb> table) {
  // Five entries become 8, one becomes 2 and 256 stay as they are. An empty table stays empty,
  // meaning that none was written.
  std::size_t size = 2;
  while (size < table.size()) size *= 2;
  table.resize(table.empty() ? 0 : size);
  return table;
}

// Giflib keeps the application name and the data that follows it as neighbouring blocks, so they
// are matched in pairs. The length is checked before memcmp reads the 11 bytes.
bool LoopsForever(const SavedImage& first) {
  for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
    const ExtensionBlock& block = first.ExtensionBlocks[i];
    const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
    if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
        std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3) {
      // Sub-block id 1, then a little-endian repeat count, where 0 means without end.
      return data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
    }
  }
  return false;
}

TEST(GifWriter, CopyReadsBackInGiflibWithItsTablesDelaysAndLoop) {
  struct Case {
    const char* name;
    GifSpec spec;
  };
  Case global{"one global table, full LZW table restarts", {}};
  global.spec.screen_width = 97;
  global.spec.screen_height = 61;
  global.spec.global_table = Table(256, 3);
  global.spec.frames = {NoisyFrame(97, 61, 256, 7, 1), NoisyFrame(97, 61, 256, 7, 2)};
  Case local{"a table per frame, of differing sizes", {}};
  local.spec.screen_width = 30;
  local.spec.screen_height = 20;
  local.spec.frames = {NoisyFrame(30, 20, 5, 10, 3), NoisyFrame(30, 20, 256, 10, 4)};
  local.spec.frames[0].local_table = Table(5, 9);
  local.spec.frames[1].local_table = Table(256, 1);

  for (const Case& c : {global, local}) {
    SCOPED_TRACE(c.name);
    const GiflibGif read = SlurpGif(EncodeGif(c.spec));
    // Fatal, because the checks below dereference the file.
    ASSERT_EQ(read.error, "");
    const GiflibFile& gif = read.file;
    EXPECT_EQ(gif->SWidth, c.spec.screen_width);
    EXPECT_EQ(gif->SHeight, c.spec.screen_height);
    EXPECT_EQ(GiflibColours(gif->SColorMap), Padded(c.spec.global_table));
    ASSERT_EQ(gif->ImageCount, static_cast<int>(c.spec.frames.size()));
    EXPECT_TRUE(LoopsForever(gif->SavedImages[0]));
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& image = gif->SavedImages[i];
      const GifFrameSpec& frame = c.spec.frames[i];
      EXPECT_EQ(image.ImageDesc.Width, frame.width);
      EXPECT_EQ(image.ImageDesc.Height, frame.height);
      EXPECT_EQ(Bytes(image.RasterBits, image.RasterBits + frame.indices.size()), frame.indices)
          << "frame " << i;
      EXPECT_EQ(GiflibColours(image.ImageDesc.ColorMap), Padded(frame.local_table))
          << "frame " << i;
      GraphicsControlBlock control;
      // Fails for a frame without a graphics control block, so each frame must carry its own
      // delay.
      ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), i, &control), GIF_OK);
      EXPECT_EQ(control.DelayTime, frame.delay_cs) << "frame " << i;
      EXPECT_EQ(control.TransparentColor, NO_TRANSPARENT_COLOR);
    }
  }
}

}  // namespace
}  // namespace orlanvex
