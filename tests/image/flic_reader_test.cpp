// Our FLIC reader against the fixtures' own pictures and against ffmpeg's
// decoder, frame by frame; the ring-frame rule; the size limit.
#include "image/flic_reader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "image/flic_format.h"
#include "samples/unit_animation.h"
#include "support/bilingual_text.h"
#include "support/flic_damage.h"
#include "support/flic_expected.h"
#include "support/flic_writer.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

std::vector<std::uint8_t> Indices(const Surface8& frame) {
  return {frame.Pixels().begin(), frame.Pixels().end()};
}

std::vector<std::uint8_t> ToRgb(const Surface8& frame) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(frame.Pixels().size() * 3);
  for (std::uint8_t index : frame.Pixels()) {
    const Rgb& c = frame.Colours()[index];
    rgb.insert(rgb.end(), {c.r, c.g, c.b});
  }
  return rgb;
}

std::string FirstDifference(const std::vector<std::uint8_t>& got,
                            const std::vector<std::uint8_t>& want) {
  if (got.size() != want.size())
    return "sizes " + std::to_string(got.size()) + " and " + std::to_string(want.size());
  const auto at = std::mismatch(got.begin(), got.end(), want.begin()).first - got.begin();
  return "first difference at pixel " + std::to_string(at / 3);
}

FlicSpec Fli(FlicSpec spec) {
  spec.format = FlicFormat::kFli;
  return spec;
}

FlicSpec With(FlicSpec spec, FirstPicture first, bool extras = false) {
  spec.first_picture = first;
  spec.prefix_chunk = spec.postage_stamp = extras;
  return spec;
}

FlicSpec PaddedCopy(FlicSpec spec) {
  spec.copy_lines_padded = true;
  return spec;
}

// A few frames drawn on index 0 only partly: LC and SS2 then code long skips,
// and a BLACK first frame leaves most of the picture as it is.
FlicSpec Sparse(FlicSpec spec) {
  for (auto& frame : spec.frames) std::replace(frame.begin(), frame.end(), 5, 0);
  return spec;
}

struct DecodeCase {
  const char* name;
  FlicSpec spec;
  // Odd widths: ffmpeg 5.1 puts DELTA_FLC's last-pixel opcode into the row
  // padding, and expects COPY lines padded to four bytes.
  bool compare_with_ffmpeg = true;
};

class FlicReaderDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(FlicReaderDecode, EveryFrameAsWrittenAndAsFfmpegDecodesIt) {
  const FlicSpec& spec = GetParam().spec;
  TempDir dir;
  const std::string path = dir.Folder() + "unit.flc";
  WriteFlicFile(path, spec);
  const FlicAnimation flic = FlicAnimation::LoadFromFile(path);
  ASSERT_EQ(flic.FrameCount(), spec.frames.size());
  EXPECT_EQ(flic.HadRingFrame(), spec.ring_frame);
  EXPECT_EQ(flic.PaletteChanges(), !spec.frame_palettes.empty());
  ASSERT_EQ(flic.Width(), spec.width);
  ASSERT_EQ(flic.Height(), spec.height);
  std::vector<std::vector<unsigned char>> ffmpeg;
  if (GetParam().compare_with_ffmpeg) {
    ffmpeg = DecodeWithConverter(path, spec.width, spec.height);
    ASSERT_EQ(ffmpeg.size(), spec.frames.size() + (spec.ring_frame ? 1 : 0));
  }
  for (std::size_t i = 0; i < flic.FrameCount(); ++i) {
    const std::vector<std::uint8_t> ours = ToRgb(flic.Frame(i));
    const std::vector<std::uint8_t> want = ExpectedRgb(spec, i);
    EXPECT_TRUE(ours == want) << "frame " << i << ": " << FirstDifference(ours, want);
    if (!ffmpeg.empty()) {
      const std::vector<std::uint8_t> theirs(ffmpeg[i].begin(), ffmpeg[i].end());
      EXPECT_TRUE(ours == theirs) << "frame " << i
                                  << " against ffmpeg: " << FirstDifference(ours, theirs);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FlicReaderDecode,
    ::testing::Values(
        DecodeCase{"flc_ring", UnitFlic(64, 48, 24, true)},
        DecodeCase{"flc_fade", FadingUnitFlic(64, 48, 24, true)},
        DecodeCase{"flc_copy_prefix_stamp", With(UnitFlic(64, 48, 16), FirstPicture::kCopy, true)},
        DecodeCase{"flc_black", With(Sparse(UnitFlic(64, 48, 16)), FirstPicture::kBlackThenDelta)},
        DecodeCase{"fli_ring", Fli(UnitFlic(64, 48, 24, true))},
        DecodeCase{"fli_fade", Fli(FadingUnitFlic(64, 48, 16))},
        DecodeCase{"fli_copy", Fli(With(UnitFlic(320, 200, 8), FirstPicture::kCopy))},
        DecodeCase{"fli_black",
                   Fli(With(Sparse(UnitFlic(64, 48, 8)), FirstPicture::kBlackThenDelta))},
        DecodeCase{"flc_odd_width", FadingUnitFlic(47, 33, 16, true), false},
        DecodeCase{"fli_odd_width_padded_copy",
                   Fli(With(PaddedCopy(UnitFlic(45, 31, 16, true)), FirstPicture::kCopy))},
        DecodeCase{"fli_odd_width_copy", Fli(With(UnitFlic(45, 31, 16, true), FirstPicture::kCopy)),
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// The odd-width case above never touches the last column; this one changes it in every frame.
TEST(FlicReader, OddWidthLastColumnFollowsEveryFrame) {
  FlicSpec spec = UnitFlic(9, 4, 6);
  for (std::size_t f = 0; f < spec.frames.size(); ++f) {
    for (int y = 0; y < spec.height; ++y) spec.frames[f][y * spec.width + 8] = 16 + f + y;
  }
  const FlicAnimation flic = FlicAnimation::LoadFromMemory(EncodeFlic(spec));
  ASSERT_EQ(flic.FrameCount(), spec.frames.size());
  for (std::size_t f = 0; f < spec.frames.size(); ++f) {
    EXPECT_EQ(Indices(flic.Frame(f)), spec.frames[f]) << "frame " << f;
  }
}

struct RingCase {
  const char* name;
  int header_frames;        // -1: the true count
  std::uint16_t magic;      // 0: 0xAF12
  bool ring_frame;          // the writer appends one
  bool last_repeats_first;  // the animation's own last frame equals its first
  std::size_t frames;       // what the reader gives, of 8 drawn
  bool had_ring;
};

class FlicReaderRing : public ::testing::TestWithParam<RingCase> {};

TEST_P(FlicReaderRing, LastFrameKeptOrDroppedByTheRule) {
  const RingCase& c = GetParam();
  FlicSpec spec = UnitFlic(40, 30, 8, c.ring_frame);
  if (c.last_repeats_first) spec.frames.back() = spec.frames.front();
  spec.header_frames = c.header_frames;
  spec.magic = c.magic;
  const FlicAnimation flic = FlicAnimation::LoadFromMemory(EncodeFlic(spec));
  EXPECT_EQ(flic.FrameCount(), c.frames);
  EXPECT_EQ(flic.HadRingFrame(), c.had_ring);
  // A kept ring frame is frame 1 again.
  const std::size_t last = flic.FrameCount() - 1;
  EXPECT_EQ(Indices(flic.Frame(last)), spec.frames[last % spec.frames.size()]);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, FlicReaderRing,
    ::testing::Values(RingCase{"header_right", -1, 0, true, false, 8, true},
                      RingCase{"header_0", 0, 0, true, false, 8, true},
                      RingCase{"header_too_large", 500, 0, true, false, 8, true},
                      RingCase{"header_too_small", 3, 0, true, false, 8, true},
                      RingCase{"magic_af44", 0, flic::kFlxMagic, true, false, 8, true},
                      RingCase{"no_ring", -1, 0, false, false, 8, false},
                      RingCase{"no_ring_header_0", 0, 0, false, false, 8, false},
                      // The header counts the repeat: a frame of the animation.
                      RingCase{"last_repeats_first", -1, 0, false, true, 8, false},
                      // The header counts the ring frame: it is taken at its word.
                      RingCase{"header_counts_ring", 9, 0, true, false, 9, false},
                      // Nothing tells this repeat from a ring frame.
                      RingCase{"last_repeats_first_header_0", 0, 0, false, true, 7, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlicReader, OneFrameWithRingFrame) {
  const FlicAnimation flic = FlicAnimation::LoadFromMemory(EncodeFlic(UnitFlic(20, 10, 1, true)));
  EXPECT_EQ(flic.FrameCount(), 1u);
  EXPECT_TRUE(flic.HadRingFrame());
}

TEST(FlicReader, DecodedSizeLimitCountsAllFrames) {
  const auto bytes = EncodeFlic(UnitFlic(40, 30, 8));
  const std::size_t frame = 40 * 30;
  EXPECT_EQ(FlicAnimation::LoadFromMemory(bytes, "x.flc", 8 * frame).FrameCount(), 8u);
  for (std::size_t limit : {8 * frame - 1, frame - 1}) {
    try {
      FlicAnimation::LoadFromMemory(bytes, "x.flc", limit);
      ADD_FAILURE() << "loaded under a limit of " << limit;
    } catch (const FlicError& e) {
      EXPECT_EQ(test::EnglishHalf(e.what()), "x.flc: FLIC frame too large");
    }
  }
}

TEST(FlicReader, MissingFileNamesItself) {
  TempDir dir;
  const std::string path = dir.Folder() + "missing.flc";
  try {
    FlicAnimation::LoadFromFile(path);
    ADD_FAILURE() << "loaded a missing file";
  } catch (const FlicError& e) {
    EXPECT_EQ(e.what(), path +
                            ": Cannot open file | Nelze otevřít soubor: No such file or directory "
                            "| Soubor nebo složka neexistuje");
  }
}

// What real tools write slightly off is read as the file means it: the
// frames are the plain file's, and what was passed over is told.
struct OddFileCase {
  const char* name;
  FlicBytes bytes;
  std::vector<std::uint16_t> unknown_types;
  std::size_t ignored_bytes;
  bool missing_pad_byte;
};

void PrintTo(const OddFileCase& c, std::ostream* out) {
  *out << c.name;
}

FlicBytes Plain() {
  return EncodeFlic(UnitFlic(40, 30, 16));
}

class OddFiles : public testing::TestWithParam<OddFileCase> {};

TEST_P(OddFiles, GiveThePlainFilesFramesAndSayWhatWasPassedOver) {
  const FlicAnimation plain = FlicAnimation::LoadFromMemory(Plain());
  const FlicAnimation odd = FlicAnimation::LoadFromMemory(GetParam().bytes, "odd.flc");
  ASSERT_EQ(odd.FrameCount(), plain.FrameCount());
  for (std::size_t i = 0; i < plain.FrameCount(); ++i) {
    EXPECT_TRUE(odd.Frame(i) == plain.Frame(i)) << "frame " << i;
  }
  EXPECT_EQ(odd.PassedOver().unknown_chunk_types, GetParam().unknown_types);
  EXPECT_EQ(odd.PassedOver().ignored_bytes, GetParam().ignored_bytes);
  EXPECT_EQ(odd.PassedOver().missing_pad_byte, GetParam().missing_pad_byte);
}

FlicBytes ZerosTo512(FlicBytes flic) {
  return WithTail(flic, FlicBytes((512 - flic.size() % 512) % 512, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Tolerated, OddFiles,
    testing::Values(
        OddFileCase{"zeros_to_512_header_size_true", ZerosTo512(Plain()), {}, 0, false},
        OddFileCase{"end_of_file_mark", WithTail(Plain(), {0x1A}), {}, 0, false},
        // The header's size counts the padding: the first non-chunk ends the frames.
        OddFileCase{"zeros_counted_by_header",
                    WithDeclaredSize(WithTail(Plain(), FlicBytes(40, 0)),
                                     static_cast<std::uint32_t>(Plain().size() + 40)),
                    {},
                    40,
                    false},
        OddFileCase{
            "junk_header_size_0", WithDeclaredSize(WithTail(Plain(), {1, 2, 3}), 0), {}, 3, false},
        OddFileCase{"unknown_chunk_between_frames",
                    WithChunkBefore(Plain(), 3, 0x1234, 10),
                    {0x1234},
                    0,
                    false},
        OddFileCase{"unknown_chunk_before_first_frame",
                    WithChunkBefore(Plain(), 0, 0xABCD, 4),
                    {0xABCD},
                    0,
                    false},
        // The same verdict where a chunk ends at the end of its frame or of
        // the file as where it stands between others.
        OddFileCase{"unknown_chunk_at_the_end_of_the_file",
                    WithChunkAtEnd(Plain(), 0x1234, 10),
                    {0x1234},
                    0,
                    false},
        OddFileCase{"unknown_sub_chunk_at_the_end_of_a_frame",
                    WithSubChunkLast(Plain(), 4, 25, 8),
                    {25},
                    0,
                    false},
        OddFileCase{"unknown_sub_chunk_at_the_end_of_the_file",
                    WithSubChunkLast(Plain(), FrameOffsets(Plain()).size() - 1, 25, 8),
                    {25},
                    0,
                    false},
        OddFileCase{"unknown_sub_chunks",
                    WithSubChunk(WithSubChunk(Plain(), 2, 25, 8), 5, 99, 3),
                    {25, 99},
                    0,
                    false},
        OddFileCase{"last_frame_without_pad_byte", WithoutLastPadByte(Plain()), {}, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Strict where reading on would not be safe: a last frame that lacks more
// than its pad byte, a chunk before any frame that does not fit.
TEST(OddFiles, RefusedWhereTheContentIsNotThere) {
  FlicBytes cut = WithoutLastPadByte(Plain());
  cut.pop_back();
  FlicBytes no_room = Plain();
  no_room.resize(flic::kHeaderSize);
  no_room.insert(no_room.end(), {0xE8, 0x03, 0, 0, 0x34, 0x12, 0, 0});
  const std::pair<FlicBytes, std::string> cases[] = {
      {cut, "Premature end of data in frame 16"},
      {no_room, "Premature end of data after offset 128"},
  };
  for (const auto& [bytes, reason] : cases) {
    try {
      FlicAnimation::LoadFromMemory(bytes, "odd.flc");
      ADD_FAILURE() << "loaded; wanted " << reason;
    } catch (const FlicError& e) {
      EXPECT_EQ(test::EnglishHalf(e.reason()), reason);
    }
  }
}

// Where reading stops before the bytes end, a frame chunk among what is left
// fails the file; one that is no frame chunk by a byte leaves it read.
TEST(OddFiles, FramesAfterBytesNotReadFailTheFile) {
  const FlicBytes plain = Plain();
  const std::vector<std::size_t> frames = FrameOffsets(plain);
  const FlicBytes junk(7, 0xEE);
  // Junk before the last frame, which lacks only its pad byte: still a frame.
  const FlicBytes before_last = WithJunkBefore(WithoutLastPadByte(plain), frames.size() - 1, junk);
  // The header's size ends the file at a frame chunk.
  const FlicBytes header_short = WithDeclaredSize(plain, static_cast<std::uint32_t>(frames[9]));
  const std::pair<FlicBytes, std::string> failing[] = {
      {before_last, "Bytes at offset " + std::to_string(frames.back()) +
                        " after frame 15 are no chunk, and a frame chunk follows at offset " +
                        std::to_string(frames.back() + junk.size())},
      {header_short, "The header's size ends the file at offset " + std::to_string(frames[9]) +
                         " after frame 9, and a frame chunk follows at offset " +
                         std::to_string(frames[9])},
  };
  for (const auto& [bytes, reason] : failing) {
    try {
      FlicAnimation::LoadFromMemory(bytes, "odd.flc");
      ADD_FAILURE() << "loaded; wanted " << reason;
    } catch (const FlicError& e) {
      EXPECT_EQ(test::EnglishHalf(e.reason()), reason);
      EXPECT_EQ(e.fault(), FlicFault::kDamaged);
    }
  }
  // A frame chunk's type after junk whose size passes the end by two: no frame.
  FlicBytes tail = {0xEE, 0xEE, 20, 0, 0, 0, 0xFA, 0xF1};
  tail.resize(tail.size() + 12, 0);
  const FlicAnimation read = FlicAnimation::LoadFromMemory(WithTail(plain, tail), "odd.flc");
  EXPECT_EQ(read.FrameCount(), FlicAnimation::LoadFromMemory(plain).FrameCount());
}

// Our size limit on the header's picture, which decides whether a converter
// is handed the file: a picture of exactly the limit passes, one pixel row more not.
TEST(FlicLimits, PictureWithinLimitUpToTheLimitItself) {
  FlicBytes header(flic::kHeaderSize, 0);
  auto sized = [&header](unsigned width, unsigned height) {
    header[flic::kWidthOffset] = width & 0xFF;
    header[flic::kWidthOffset + 1] = width >> 8;
    header[flic::kHeightOffset] = height & 0xFF;
    header[flic::kHeightOffset + 1] = height >> 8;
    return header;
  };
  static_assert(kMaxFlicDecodedBytes == std::size_t{32768} * 32768);
  EXPECT_TRUE(FlicPictureWithinLimit(sized(32768, 32768)));
  EXPECT_FALSE(FlicPictureWithinLimit(sized(32768, 32769)));
  EXPECT_FALSE(FlicPictureWithinLimit(sized(65535, 65535)));
}

}  // namespace
}  // namespace orlanvex::test
