// The FLIC writer behind the end-to-end fixtures, checked against the real
// converter's FLIC decoder: every frame it decodes must be our frame exactly.
#include "support/flic_writer.h"
#include "samples/unit_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "image/byte_reader.h"
#include "image/flic_format.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

std::vector<unsigned char> ToRgb(const FlicSpec& spec, const std::vector<std::uint8_t>& frame) {
  std::vector<unsigned char> rgb;
  for (std::uint8_t index : frame) {
    const Rgb& c = spec.palette[index];
    rgb.insert(rgb.end(), {c.r, c.g, c.b});
  }
  return rgb;
}

// Frames that exercise the coder's limits: long equal runs, long skips,
// scattered single changes, repeated pairs, and a frame equal to the one before.
// With an odd width the last column keeps its colour: Debian's ffmpeg 5.1
// writes the DELTA_FLC last-pixel opcode into the row padding rather than the
// last column, so a change there would not come through its decoder.
FlicSpec NoisySpec(int width, int height) {
  FlicSpec spec;
  spec.width = width;
  spec.height = height;
  spec.palette = UnitPalette();
  std::mt19937 random(width * 131 + height);
  std::vector<std::uint8_t> frame(width * height, 0);
  spec.frames.push_back(frame);  // all one colour: only repeat runs
  for (int f = 0; f < 6; ++f) {
    for (int k = 0; k < width * height / (f + 2); ++k) frame[random() % frame.size()] = random();
    if (f == 3) std::fill(frame.begin() + width, frame.begin() + 2 * width, 9);  // a repeated pair
    if (width % 2 != 0) {
      for (int y = 0; y < height; ++y) frame[y * width + width - 1] = 0;
    }
    spec.frames.push_back(frame);
    if (f == 2) spec.frames.push_back(frame);  // nothing changed
  }
  std::uint8_t& lone = frame[frame.size() - 2];  // one pixel of the last row changes
  lone = lone == 7 ? 8 : 7;
  spec.frames.push_back(frame);
  return spec;
}

struct DecodeCase {
  const char* name;
  FlicSpec spec;
};

// The pictures in the order the file holds them: with direction rings, each
// direction's first again after its last.
std::vector<std::vector<std::uint8_t>> WrittenFrames(const FlicSpec& spec) {
  if (!spec.direction_rings) return spec.frames;
  const std::size_t per_direction = spec.civ3->frames_per_direction;
  std::vector<std::vector<std::uint8_t>> written;
  for (std::size_t i = 0; i < spec.frames.size(); ++i) {
    written.push_back(spec.frames[i]);
    if (i % per_direction == per_direction - 1)
      written.push_back(spec.frames[i + 1 - per_direction]);
  }
  return written;
}

class FlicWriterDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(FlicWriterDecode, ConverterDecodesEveryFrameExactly) {
  const FlicSpec& spec = GetParam().spec;
  TempDir dir;
  const std::string path = dir.Folder() + "unit.flc";
  WriteFlicFile(path, spec);
  const auto decoded = DecodeWithConverter(path, spec.width, spec.height);
  const auto written = WrittenFrames(spec);
  const std::size_t expected_count = written.size() + (spec.ring_frame ? 1 : 0);
  ASSERT_EQ(decoded.size(), expected_count);
  for (std::size_t i = 0; i < written.size(); ++i) {
    const auto expected = ToRgb(spec, written[i]);
    const auto mismatch = std::mismatch(decoded[i].begin(), decoded[i].end(), expected.begin());
    EXPECT_EQ(mismatch.first, decoded[i].end())
        << "frame " << i << " first differs at pixel " << (mismatch.first - decoded[i].begin()) / 3;
  }
  if (spec.ring_frame) {
    EXPECT_TRUE(decoded.back() == ToRgb(spec, spec.frames.front())) << "the ring frame";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FlicWriterDecode,
    ::testing::Values(DecodeCase{"unit_24", UnitFlic(64, 48, 24)},
                      DecodeCase{"unit_odd_width_ring", UnitFlic(47, 33, 16, true)},
                      DecodeCase{"noisy_wide", NoisySpec(600, 7)},
                      DecodeCase{"noisy_odd", NoisySpec(301, 9)},
                      DecodeCase{"direction_rings", Civ3UnitFlic(40, 30, 8, 3)},
                      DecodeCase{"direction_rings_of_one_frame", Civ3UnitFlic(40, 30, 2, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlicWriter, HeaderCountsFramesButNotTheRingFrame) {
  const auto bytes = EncodeFlic(UnitFlic(40, 30, 16, true));
  ASSERT_GE(bytes.size(), 128u);
  EXPECT_EQ(bytes[4] | bytes[5] << 8, 0xAF12);
  EXPECT_EQ(bytes[6] | bytes[7] << 8, 16);
  EXPECT_EQ(bytes[8] | bytes[9] << 8, 40);
  EXPECT_EQ(bytes[10] | bytes[11] << 8, 30);
  const std::uint32_t size = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
  EXPECT_EQ(size, bytes.size());
}

TEST(FlicWriter, Civ3FieldsInTheHeaderCountWithoutRingFrames) {
  const auto bytes = EncodeFlic(Civ3UnitFlic(40, 30, 8, 5));
  ASSERT_GE(bytes.size(), flic::kHeaderSize);
  const std::pair<std::size_t, int> fields[] = {
      {flic::kFramesOffset, 40},         {flic::kCiv3MarkOffset, 28},
      {flic::kDirectionsOffset, 8},      {flic::kFramesPerDirectionOffset, 5},
      {flic::kCanvasWidthOffset, 240},   {flic::kCanvasHeightOffset, 240},
      {flic::kDirectionMaskOffset, 0xFF}};
  for (const auto& [offset, value] : fields) EXPECT_EQ(Le16At(bytes, offset), value) << offset;
}

TEST(FlicWriter, UnitFramesDifferFromOneAnother) {
  const auto frames = DrawUnitFrames(64, 48, 43);
  ASSERT_EQ(frames.size(), 43u);
  for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_NE(frames[i], frames[i - 1]) << i;
}

}  // namespace
}  // namespace orlanvex::test
