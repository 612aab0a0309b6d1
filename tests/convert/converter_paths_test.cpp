// Where the built-in converter and the real ffmpeg each do a rule's work:
// the colour rules on frames that came through either, and the GIF copy's
// frame delays from the FLIC header's speed, in FLI's unit and FLC's.
#include <gtest/gtest.h>

#include "convert/convert.h"
#include "image/flic_format.h"
#include "platform/file_system.h"
#include "support/flic_bytes.h"
#include "support/flic_writer.h"
#include "support/giflib_gif.h"
#include "support/recording_host.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

class ConverterPaths : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ForceDirectories(dir_.Folder() + "temp")); }

  // Converts the FLIC at flic_path into export folder `name`, with a GIF copy.
  ConvertResult ConvertWith(ConverterKind kind, const std::string& flic_path,
                            const std::string& name) {
    SlotJob job;
    job.source_path = flic_path;
    job.export_dir = dir_.Folder() + name;
    job.gif_name = "walk";
    EXPECT_TRUE(ForceDirectories(job.export_dir));
    ConvertSetup setup;
    setup.converter_path = kRealConverter;
    setup.temp_folder = dir_.Folder() + "temp" + kPathSeparator;
    setup.log_converter_output = false;
    setup.converter = kind;
    setup.gif_copy = true;
    setup.near_black = near_black_;
    setup.preview = host_.Preview();
    return Convert(job, host_, setup);
  }

  std::string GifCopy(const std::string& name) const {
    return dir_.Folder() + name + "_GIF" + kPathSeparator + "walk.gif";
  }

  TempDir dir_;
  RecordingHost host_;
  bool near_black_ = true;
};

// Every edge colour of the rules in one row between two figure pixels, so
// the crop keeps them all; frame f draws one more figure pixel at column f
// of the second row, so no two frames are alike. The row below holds a
// colour with green 1 and the last row colours without green.
struct EdgeColour {
  Rgb colour;
  Argb option_on;  // the sprite's pixel with the near-black option on
};

const EdgeColour kRow[] = {
    {{255, 0, 255}, 0xFF000000},   {{7, 0, 7}, 0xFF000000},       {{9, 1, 9}, 0xFF090109},
    {{0, 1, 0}, 0xFF080808},       {{255, 254, 255}, 0xFF000000}, {{255, 255, 255}, 0xFFF7F7F7},
    {{254, 254, 255}, 0xFFF7F7F7}, {{7, 7, 7}, 0xFF080808},       {{7, 7, 8}, 0xFF070708},
    {{7, 8, 0}, 0xFF070800},       {{248, 248, 248}, 0xFFF7F7F7}, {{248, 248, 247}, 0xFFF8F8F7},
    {{248, 247, 255}, 0xFFF8F7FF}, {{249, 1, 0}, 0xFFF7F7F7},
};
constexpr int kEdgeColours = sizeof kRow / sizeof kRow[0];
constexpr int kWidth = kEdgeColours + 2;
constexpr Rgb kFigure = {40, 160, 32};

FlicSpec EdgeColourFlic() {
  FlicSpec spec;
  spec.width = kWidth;
  spec.height = 4;
  spec.palette[1] = kFigure;
  spec.palette[2] = {9, 1, 9};
  spec.palette[3] = {1, 0, 1};
  for (int i = 0; i < kEdgeColours; ++i) spec.palette[10 + i] = kRow[i].colour;
  for (int f = 0; f < 8; ++f) {
    std::vector<std::uint8_t> frame(kWidth * 4, 0);  // index 0 is black: no green
    frame[0] = frame[kWidth - 1] = 1;
    for (int i = 0; i < kEdgeColours; ++i) frame[1 + i] = 10 + i;
    frame[kWidth + 1 + f] = 1;
    frame[2 * kWidth + 5] = 2;
    frame[3 * kWidth + 5] = 3;
    spec.frames.push_back(frame);
  }
  return spec;
}

TEST_F(ConverterPaths, ColourEdgesGiveTheSameSpritesOnBothConverters) {
  const std::string flic = dir_.Folder() + "edges.flc";
  WriteFlicFile(flic, EdgeColourFlic());
  for (const bool near_black : {false, true}) {
    SCOPED_TRACE(near_black ? "near-black on" : "near-black off");
    near_black_ = near_black;
    host_.shown.clear();
    ASSERT_EQ(ConvertWith(ConverterKind::kBuiltin, flic, "builtin").status,
              ConvertStatus::kConverted);
    const std::vector<Surface32> builtin = host_.shown;
    host_.shown.clear();
    ASSERT_EQ(ConvertWith(ConverterKind::kFfmpeg, flic, "ffmpeg").status,
              ConvertStatus::kConverted);
    ASSERT_EQ(host_.shown.size(), 5u);
    EXPECT_EQ(host_.shown, builtin);
    // The first sprite: the edge row, then the rows down to green 1.
    const Surface32& sprite = host_.shown.front();
    ASSERT_EQ(sprite.Width(), kWidth);
    ASSERT_EQ(sprite.Height(), 3);
    for (int i = 0; i < kEdgeColours; ++i) {
      const Rgb c = kRow[i].colour;
      const Argb off = c.g == 0 || (c.r == 255 && c.b == 255 && c.g != 255)
                           ? 0xFF000000
                           : MakeArgb(c.r, c.g, c.b);
      EXPECT_EQ(sprite.Pixel(1 + i, 0), near_black ? kRow[i].option_on : off) << "column " << i;
    }
  }
}

// The ring-frame rule on both converters: the ffmpeg path takes its frame
// count from our reader, so the two agree at the rule's edge. Sixteen
// frames whose last repeats the first: a header counting 16 keeps it (two
// frames per block), a header of 0 makes it the ring frame (one per block).
TEST_F(ConverterPaths, RingFrameRuleTheSameOnBothConverters) {
  FlicSpec spec = EdgeColourFlic();
  for (int f = 0; f < 8; ++f) spec.frames.push_back(spec.frames[7 - f]);
  ASSERT_EQ(spec.frames.back(), spec.frames.front());
  const std::pair<int, std::size_t> cases[] = {{16, 16}, {0, 15}, {15, 15}};
  for (const auto& [header, frames] : cases) {
    SCOPED_TRACE("header " + std::to_string(header));
    spec.header_frames = header;
    const std::string flic = dir_.Folder() + "ring.flc";
    WriteFlicFile(flic, spec);
    const ConvertResult builtin = ConvertWith(ConverterKind::kBuiltin, flic, "builtin");
    const ConvertResult ffmpeg = ConvertWith(ConverterKind::kFfmpeg, flic, "ffmpeg");
    EXPECT_EQ(builtin.frame_count, frames);
    EXPECT_EQ(ffmpeg.frame_count, frames);
    EXPECT_EQ(builtin.sprite_files.size(), 5 * (frames / 8));
    EXPECT_EQ(ffmpeg.sprite_files, builtin.sprite_files);
  }
}

// The GIF copy's delays in hundredths, read with giflib.
std::vector<int> GifDelays(const std::string& path) {
  const GiflibGif read = SlurpGifFile(path);
  if (!read.error.empty()) {
    ADD_FAILURE() << path << ": giflib cannot read it: " << read.error;
    return {};
  }
  std::vector<int> delays;
  for (int i = 0; i < read.file->ImageCount; ++i) {
    GraphicsControlBlock block{};
    block.DelayTime = -1;
    DGifSavedExtensionToGCB(read.file.get(), i, &block);
    delays.push_back(block.DelayTime);
  }
  return delays;
}

// The header's speed becomes the copy's delay: FLI counts 1/70 s, FLC
// milliseconds; a GIF delay is in hundredths, rounded to the nearest.
TEST_F(ConverterPaths, GifCopyDelaysFromTheHeadersSpeed) {
  struct Case {
    std::uint16_t magic;
    std::uint32_t speed;
    int delay_cs;
    bool ffmpeg_agrees;  // ffmpeg spreads a rounding over the frames instead
  };
  const Case cases[] = {
      {flic::kFliMagic, 7, 10, true},   {flic::kFliMagic, 5, 7, false},
      {flic::kFlcMagic, 100, 10, true}, {flic::kFlcMagic, 7, 1, false},
      {flic::kFlcMagic, 66, 7, false},  {flic::kFlcMagic, 64, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.magic) + " speed " + std::to_string(c.speed));
    FlicLayout layout;
    layout.magic = c.magic;
    layout.width = 8;
    layout.height = 3;
    layout.speed = c.speed;
    for (std::uint8_t f = 0; f < 8; ++f) {
      layout.frames.push_back({{flic::kCopy, FlicBytes(24, f + 1)}});
    }
    layout.frames[0].insert(layout.frames[0].begin(), DistinctPalette());
    const std::string flic = dir_.Folder() + "speed.flc";
    const FlicBytes bytes = AssembleFlic(layout);
    WriteWholeFile(flic, std::string(bytes.begin(), bytes.end()));

    ConvertWith(ConverterKind::kBuiltin, flic, "builtin");
    EXPECT_EQ(GifDelays(GifCopy("builtin")), std::vector<int>(8, c.delay_cs));
    if (c.ffmpeg_agrees) {
      ConvertWith(ConverterKind::kFfmpeg, flic, "ffmpeg");
      EXPECT_EQ(GifDelays(GifCopy("ffmpeg")), GifDelays(GifCopy("builtin")));
    }
  }
}

}  // namespace
}  // namespace orlanvex::test
