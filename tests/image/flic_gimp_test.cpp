// The three forms GIMP 2.10's FLI/FLC export gives, built byte for byte by
// the GIMP-layout writer: line deltas whose lines spill one byte past their
// end, FLI with a 6-bit palette at 320 x 200, and the pad byte after an odd
// last frame that the header counts but the file lacks. Our reader gives
// each the frames GIMP was given.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "image/byte_reader.h"
#include "image/flic_format.h"
#include "image/flic_reader.h"
#include "support/flic_gimp_fixtures.h"
#include "support/flic_writer.h"

namespace orlanvex::test {
namespace {

class GimpForms : public testing::TestWithParam<GimpForm> {};

TEST_P(GimpForms, HaveTheLayoutGimpWrites) {
  const GimpFlicSpec spec = GimpFixtureSpec(GetParam());
  const FlicBytes bytes = EncodeGimpFlic(spec);
  const bool fli = GetParam() == GimpForm::kFli320x200;
  EXPECT_EQ(Le16At(bytes, flic::kMagicOffset), fli ? flic::kFliMagic : flic::kFlcMagic);
  // The first frame's palette, then FLI_LC deltas whatever the magic.
  const std::size_t first = flic::kHeaderSize;
  EXPECT_EQ(Le16At(bytes, first + flic::kFrameHeaderSize + 4),
            fli ? flic::kColor64 : flic::kColor256);
  const std::size_t second = first + Le32At(bytes, first);
  EXPECT_EQ(Le16At(bytes, second + flic::kFrameHeaderSize + 4), flic::kDeltaFli);
  // Its first coded line spills one byte past the line's end.
  std::size_t at = second + flic::kFrameHeaderSize + flic::kChunkHeaderSize + 4;
  int x = 0;
  for (int packets = bytes[at++]; packets > 0; --packets) {
    x += bytes[at++];
    const int count = static_cast<std::int8_t>(bytes[at++]);
    x += count < 0 ? -count : count;
    at += count < 0 ? 1 : count;
  }
  EXPECT_EQ(x, spec.width + 1);
  // The header counts a pad byte the file lacks exactly where the last frame is odd.
  const std::size_t declared = Le32At(bytes, flic::kSizeOffset);
  EXPECT_EQ(declared, bytes.size() + (GetParam() == GimpForm::kOddLastFrame ? 1 : 0));
  EXPECT_EQ(FlicCutShort(bytes), false);
}

TEST_P(GimpForms, ReadAsTheFramesGimpWasGiven) {
  const GimpFlicSpec spec = GimpFixtureSpec(GetParam());
  const FlicAnimation flic = FlicAnimation::LoadFromMemory(EncodeGimpFlic(spec), "gimp.flc");
  ASSERT_EQ(flic.FrameCount(), spec.frames.size());
  const bool fli = GetParam() == GimpForm::kFli320x200;
  for (std::size_t i = 0; i < spec.frames.size(); ++i) {
    const Surface8& frame = flic.Frame(i);
    ASSERT_TRUE(std::equal(frame.Pixels().begin(), frame.Pixels().end(), spec.frames[i].begin()))
        << "frame " << i;
    for (int c = 0; c < 256; ++c) {
      const Rgb want = fli ? FliColour(spec.palette[c]) : spec.palette[c];
      ASSERT_EQ(frame.Colours()[c], want) << "frame " << i << " colour " << c;
    }
  }
  EXPECT_EQ(flic.PassedOver().missing_pad_byte, GetParam() == GimpForm::kOddLastFrame);
  EXPECT_TRUE(flic.PassedOver().unknown_chunk_types.empty());
  EXPECT_EQ(flic.PassedOver().ignored_bytes, 0u);
}

INSTANTIATE_TEST_SUITE_P(Gimp, GimpForms, testing::ValuesIn(kGimpForms),
                         [](const testing::TestParamInfo<GimpForm>& info) {
                           return std::string(GimpFormName(info.param));
                         });

// Exactly one byte missing, after an odd last frame whose sub-chunks are all
// there: one byte more missing, or a last frame of even length, is cut short.
TEST(GimpOddEnd, OnlyTheOneMissingPadByteIsForgiven) {
  const FlicBytes odd = EncodeGimpFlic(GimpFixtureSpec(GimpForm::kOddLastFrame));
  EXPECT_TRUE(FlicLacksOnlyPadByte(odd));
  FlicBytes two_missing = odd;
  two_missing.pop_back();
  EXPECT_TRUE(FlicCutShort(two_missing));
  FlicBytes header_two_over = odd;
  header_two_over[flic::kSizeOffset] += 1;
  EXPECT_TRUE(FlicCutShort(header_two_over));
  // The even-ended form with its header one over: its last frame is whole,
  // so a missing byte there is no pad byte.
  FlicBytes even = EncodeGimpFlic(GimpFixtureSpec(GimpForm::kEvenLastFrame));
  even[flic::kSizeOffset] += 1;
  EXPECT_FALSE(FlicLacksOnlyPadByte(even));
  EXPECT_TRUE(FlicCutShort(even));
}

}  // namespace
}  // namespace orlanvex::test
