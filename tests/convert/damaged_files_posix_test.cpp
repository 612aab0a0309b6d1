// Damaged copies of a well-formed file, one for each kind of damage a file
// takes on its way, each through every converter with the real ffmpeg: none
// may report success with sprites nobody checked. Our reader refuses each as
// damage; auto does not hand them on; ffmpeg forced on them either fails or
// marks its sprites unchecked.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "convert/convert.h"
#include "convert/flic_notes.h"
#include "image/flic_format.h"
#include "image/flic_reader.h"
#include "samples/unit_animation.h"
#include "support/bilingual_text.h"
#include "support/file_bytes.h"
#include "support/flic_bytes.h"
#include "support/flic_damage.h"
#include "support/flic_writer.h"
#include "support/one_file_conversion.h"
#include "support/recording_host.h"

namespace orlanvex::test {
namespace {

constexpr int kWidth = 16, kHeight = 8, kFrames = 16;
constexpr const char* kForcesFfmpeg = "--converter ffmpeg forces ffmpeg";
constexpr const char* kThrough = "converted through ffmpeg";

FlicBytes Plain() {
  return Depth8Twin(kWidth, kHeight, kFrames);
}

FlicBytes CopyFirst() {
  FlicSpec spec = Depth8TwinSpec(kWidth, kHeight, kFrames);
  spec.first_picture = FirstPicture::kCopy;
  return EncodeFlic(spec);
}

struct Damage {
  const char* name;
  FlicBytes bytes;
  const char* reason;  // our reader's reason
};

void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

// The frames of Depth8Twin: frame 1 (0-based 0) a palette and BYTE_RUN,
// the others a DELTA_FLC each, whose first word after the line count is the
// first line's packet count.
std::vector<Damage> Damages() {
  return {
      {"sub_chunk_size_past_frame", WithSubChunkSizeOver(Plain(), 3, 2),
       "Invalid chunk size 74 in frame 4"},
      {"data_ends_in_delta", WithSubChunkShorter(Plain(), 3, flic::kDeltaFlc, 4),
       "Premature end of data in DELTA_FLC chunk in frame 4"},
      {"data_ends_in_byte_run", WithSubChunkShorter(Plain(), 0, flic::kByteRun, 4),
       "Premature end of data in BYTE_RUN chunk in frame 1"},
      {"run_of_length_0", WithPayloadByte(Plain(), 0, flic::kByteRun, 1, 0),
       "Run of length 0 in BYTE_RUN chunk in frame 1"},
      {"line_skip_past_picture", WithPayloadWord(Plain(), 3, flic::kDeltaFlc, 2, 0xFF9C),
       "Line skip past the picture in DELTA_FLC chunk in frame 4"},
      {"undefined_opcode", WithPayloadWord(Plain(), 3, flic::kDeltaFlc, 2, 0x4000),
       "Undefined line opcode in DELTA_FLC chunk in frame 4"},
      {"copy_of_wrong_size", WithSubChunkShorter(CopyFirst(), 0, flic::kCopy, 2),
       "Size 126 for a 16x8 picture in COPY chunk in frame 1"},
      {"junk_between_frames", WithJunkBefore(Plain(), 5, FlicBytes(10, 0xEE)),
       "Bytes at offset 1328 after frame 5 are no chunk, and a frame chunk follows at offset 1338"},
      {"frame_size_too_large", WithFrameSizeChanged(Plain(), 4, 4),
       "Bytes at offset 1332 after frame 5 are no chunk, and a frame chunk follows at offset 1416"},
      {"frame_size_too_small", WithFrameSizeChanged(Plain(), 4, -2),
       "Invalid chunk size 72 in frame 5"},
  };
}

class DamagedFiles : public OneFileConversion<Damage> {
 protected:
  void SetUp() override { SetUpWith(GetParam().bytes); }
};

TEST_P(DamagedFiles, OurReaderCallsThemDamaged) {
  try {
    FlicAnimation::LoadFromMemory(GetParam().bytes, "walk.flc");
    FAIL() << "read";
  } catch (const FlicError& error) {
    EXPECT_EQ(error.fault(), FlicFault::kDamaged) << error.what();
    EXPECT_EQ(test::EnglishHalf(error.reason()), GetParam().reason);
  }
}

TEST_P(DamagedFiles, BuiltinAndAutoFailWithTheReason) {
  for (const ConverterKind converter : {ConverterKind::kBuiltin, ConverterKind::kAuto}) {
    const ConvertResult result = Run(converter);
    EXPECT_EQ(result.status, ConvertStatus::kFailed);
    EXPECT_TRUE(result.sprite_files.empty());
    EXPECT_TRUE(LogHolds(host_.log, flic_ + ": ")) << "the failure names the file";
    EXPECT_TRUE(LogHolds(host_.log, GetParam().reason));
    EXPECT_FALSE(LogHolds(host_.log, kThrough));
    // auto says how to force ffmpeg, which it did not start.
    EXPECT_EQ(LogHolds(host_.log, kForcesFfmpeg), converter == ConverterKind::kAuto);
  }
}

TEST_P(DamagedFiles, FfmpegForcedFailsOrMarksItsSpritesUnchecked) {
  const ConvertResult result = Run(ConverterKind::kFfmpeg);
  if (result.status == ConvertStatus::kConverted) {
    EXPECT_TRUE(result.frames_unchecked);
    EXPECT_TRUE(LogHolds(host_.log, std::string(kUncheckedSprites)));
    EXPECT_TRUE(LogHolds(host_.log, GetParam().reason)) << "the line says why";
  } else {
    EXPECT_TRUE(result.sprite_files.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFiles, testing::ValuesIn(Damages()),
                         [](const testing::TestParamInfo<Damage>& info) {
                           return std::string(info.param.name);
                         });

// A damaged Civilization III file forced through ffmpeg: nothing checks its
// frames, but the ring frames its header places are left out, so each block
// holds its own direction's frames, and the blocks before the damage give the
// sprites the whole file gives.
class DamagedCiv3File : public OneFileConversion<int> {};

TEST_F(DamagedCiv3File, FfmpegForcedLeavesOutTheRingFramesItsHeaderPlaces) {
  const FlicBytes whole = EncodeFlic(Civ3UnitFlic(kWidth, kHeight, 8, 2));
  SetUpWith(whole);
  const ConvertResult builtin = Run(ConverterKind::kBuiltin, "whole");
  ASSERT_EQ(builtin.frame_count, 16u);
  // Frame chunk 8 of 24 is direction 3's second frame: no sprite's block.
  SetUpWith(WithSubChunkSizeOver(whole, 7, 2));
  const ConvertResult ffmpeg = Run(ConverterKind::kFfmpeg, "damaged");
  ASSERT_EQ(ffmpeg.status, ConvertStatus::kConverted) << testing::PrintToString(host_.log);
  EXPECT_TRUE(ffmpeg.frames_unchecked);
  EXPECT_EQ(ffmpeg.frame_count, 16u);
  EXPECT_EQ(ffmpeg.sprite_files, builtin.sprite_files);
  // Sprites 0 and 1 come from blocks 1 and 0, before the damage.
  for (const char* sprite : {"0_0.bmp", "0_1.bmp", "1_0.bmp", "1_1.bmp"}) {
    EXPECT_TRUE(ReadFile(dir_.Folder() + "damaged/" + sprite) ==
                ReadFile(dir_.Folder() + "whole/" + sprite))
        << sprite;
  }
}

}  // namespace
}  // namespace orlanvex::test
