// Every chunk form and header field the FLIC reader accepts, each in a small
// fixture assembled byte by byte so that it holds exactly that form: decoded
// by our reader, compared with the frames the form means and, where ffmpeg
// decodes the form right, with ffmpeg's frames too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/flic_format.h"
#include "image/flic_reader.h"
#include "platform/file_system.h"
#include "support/flic_bytes.h"
#include "support/flic_damage.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

using Picture = std::vector<std::uint8_t>;

constexpr int kWidth = 6;
constexpr int kHeight = 3;

Picture Filled(std::uint8_t index, int width = kWidth) {
  return Picture(static_cast<std::size_t>(width) * kHeight, index);
}

// BYTE_RUN filling the whole picture with one index: per line a count
// byte, then one run as long as the line.
FlicChunk FilledByteRun(std::uint8_t index, int width = kWidth) {
  FlicBytes payload;
  for (int y = 0; y < kHeight; ++y) payload.insert(payload.end(), {1, std::uint8_t(width), index});
  return {flic::kByteRun, payload};
}

Rgb DistinctColour(int i) {
  return {std::uint8_t(i), std::uint8_t(3 * i), std::uint8_t(255 - i)};
}

Palette DistinctColours() {
  Palette palette{};
  for (int i = 0; i < 256; ++i) palette[i] = DistinctColour(i);
  return palette;
}

struct FormCase {
  const char* name;
  FlicLayout layout;
  std::vector<Picture> pictures;  // what each frame must decode to
  std::vector<Palette> palettes;  // empty: DistinctColours() for every frame
  bool compare_with_ffmpeg = true;
  bool palette_sizes_unset = false;  // as in Civilization III's unit files
  friend void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }
};

// Two frames: a plain first picture of index 1 in DistinctColours, then the
// chunks under test.
FlicLayout AfterPlainFrame(std::vector<FlicChunk> second, std::uint16_t magic = flic::kFlcMagic,
                           int width = kWidth) {
  FlicLayout layout;
  layout.magic = magic;
  layout.width = width;
  layout.height = kHeight;
  layout.frames = {{DistinctPalette(), FilledByteRun(1, width)}, std::move(second)};
  return layout;
}

FlicLayout OneFrame(std::vector<FlicChunk> chunks, int width = kWidth) {
  FlicLayout layout;
  layout.width = width;
  layout.height = kHeight;
  chunks.insert(chunks.begin(), DistinctPalette());
  layout.frames = {std::move(chunks)};
  return layout;
}

Picture Counting(int width, int stride) {
  Picture bytes;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < stride; ++x) bytes.push_back(x < width ? 10 * y + x : 0xEE);
  }
  return bytes;
}

FormCase Form(const char* name, FlicLayout layout, std::vector<Picture> pictures,
              std::vector<Palette> palettes = {}, bool compare_with_ffmpeg = true) {
  return {name, std::move(layout), std::move(pictures), std::move(palettes), compare_with_ffmpeg};
}

std::vector<FormCase> FormCases() {
  std::vector<FormCase> cases;
  // COPY: plain, lines padded to four bytes (which ffmpeg expects), and an
  // odd length padded by one byte.
  cases.push_back(Form("copy_unpadded", OneFrame({{flic::kCopy, Counting(6, 6)}}), {Counting(6, 6)},
                       {}, false));
  cases.push_back(
      Form("copy_lines_padded", OneFrame({{flic::kCopy, Counting(6, 8)}}), {Counting(6, 6)}));
  cases.push_back(Form("copy_odd_length", OneFrame({{flic::kCopy, Counting(5, 5)}}, 5),
                       {Counting(5, 5)}, {}, false));
  // BYTE_RUN: a positive count repeats, a negative one copies; the line
  // count byte is not relied on.
  cases.push_back(Form("byte_run_both_signs",
                       OneFrame({{flic::kByteRun,
                                  {0, 3, 7, 0xFD, 1, 2, 3,  //
                                   9, 6, 9,                 //
                                   0, 0xFA, 10, 11, 12, 13, 14, 15}}}),
                       {{7, 7, 7, 1, 2, 3, 9, 9, 9, 9, 9, 9, 10, 11, 12, 13, 14, 15}}));
  // A run past the line's end is cut there.
  cases.push_back(Form("byte_run_cut_at_line_end",
                       OneFrame({{flic::kByteRun,
                                  {1, 8, 4,  //
                                   1, 0xF8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 6, 9}}}),
                       {{4, 4, 4, 4, 4, 4, 1, 2, 3, 4, 5, 6, 9, 9, 9, 9, 9, 9}}));
  cases.push_back(Form("black", AfterPlainFrame({{flic::kBlack, {}}}), {Filled(1), Filled(0)}));
  cases.push_back(Form("empty_frame", AfterPlainFrame({}), {Filled(1), Filled(1)}));
  // DELTA_FLC: a line skip word, packets with a skip byte, a literal pair
  // (count +1), a repeated pair (-1, -2) and a count of 0.
  cases.push_back(Form("delta_flc_opcodes",
                       AfterPlainFrame({{flic::kDeltaFlc, Join({Words({2, 0xFFFF, 2}),
                                                                {0, 1, 2, 3, 2, 0xFF, 4, 5},
                                                                Words({2}),
                                                                {0, 0, 2, 0xFE, 6, 7}})}}),
                       {Filled(1), {1, 1, 1, 1, 1, 1, 2, 3, 1, 1, 4, 5, 1, 1, 6, 7, 6, 7}}));
  // The last-pixel word of an odd width. ffmpeg 5.1 puts it into the row padding.
  cases.push_back(
      Form("delta_flc_last_pixel",
           AfterPlainFrame({{flic::kDeltaFlc, Join({Words({1, 0xFFFF, 0x8009, 1}), {0, 1, 2, 3}})}},
                           flic::kFlcMagic, 5),
           {Filled(1, 5), {1, 1, 1, 1, 1, 2, 3, 1, 1, 9, 1, 1, 1, 1, 1}}, {}, false));
  // DELTA_FLI: the first line and the count of lines, then per line
  // packets of a skip byte and a count: positive copies, negative repeats, 0 skips only.
  cases.push_back(Form(
      "delta_fli_opcodes",
      AfterPlainFrame({{flic::kDeltaFli,
                        Join({Words({1, 2}), {2, 1, 2, 2, 3, 1, 0xFE, 4}, {2, 0, 0, 3, 1, 5}})}},
                      flic::kFliMagic),
      {Filled(1), {1, 1, 1, 1, 1, 1, 1, 2, 3, 1, 4, 4, 1, 1, 1, 5, 1, 1}}));
  // COLOR_256: packets with skips; a packet past entry 255 wraps to entry 0,
  // and so does a skip that lands past it.
  {
    Palette changed = DistinctColours();
    changed[1] = {1, 2, 3};
    changed[2] = {4, 5, 6};
    changed[5] = {7, 8, 9};
    cases.push_back(Form("color_256_packets",
                         AfterPlainFrame({{
                             flic::kColor256,
                             {2, 0, 1, 2, 1, 2, 3, 4, 5, 6, 2, 1, 7, 8, 9},
                         }}),
                         {Filled(1), Filled(1)}, {DistinctColours(), changed}));
  }
  {
    Palette wrapped = DistinctColours();
    wrapped[254] = {1, 1, 1};
    wrapped[255] = {2, 2, 2};
    wrapped[0] = {3, 3, 3};
    wrapped[1] = {4, 4, 4};
    cases.push_back(Form(
        "color_256_wraps_past_255",
        AfterPlainFrame({{flic::kColor256, {1, 0, 254, 4, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}}}),
        {Filled(1), Filled(1)}, {DistinctColours(), wrapped}));
  }
  {
    Palette wrapped = DistinctColours();
    FlicBytes packets = {2, 0, 0, 200};  // entries 0..199, then a skip of 100 from 200
    for (int i = 0; i < 200; ++i) {
      packets.insert(packets.end(), {9, 9, 9});
      wrapped[i] = {9, 9, 9};
    }
    packets.insert(packets.end(), {100, 1, 5, 6, 7});
    wrapped[0] = {5, 6, 7};
    cases.push_back(Form("color_256_skip_wraps", AfterPlainFrame({{flic::kColor256, packets}}),
                         {Filled(1), Filled(1)}, {DistinctColours(), wrapped}));
  }
  // COLOR_64: 6-bit components widened by their top bits; count 0 means 256.
  {
    FlicBytes payload = {1, 0, 0, 0};
    Palette widened{};
    for (int i = 0; i < 256; ++i) {
      const std::uint8_t v = i % 64, w = 63 - i % 64, u = (5 * i) % 64;
      payload.insert(payload.end(), {v, w, u});
      auto widen = [](std::uint8_t c) { return std::uint8_t(c << 2 | c >> 4); };
      widened[i] = {widen(v), widen(w), widen(u)};
    }
    FlicLayout layout;
    layout.magic = flic::kFliMagic;
    layout.width = kWidth;
    layout.height = kHeight;
    layout.frames = {{{flic::kColor64, payload}, {flic::kCopy, Counting(6, 8)}}};
    // Index 63 and 0 of the picture: 63 widens to 255, 0 to 0.
    layout.frames[0][1].payload[1] = 63;
    Picture picture = Counting(6, 6);
    picture[1] = 63;
    cases.push_back(Form("color_64_count_0_means_256", layout, {picture}, {widened}));
  }
  // Chunks that carry no picture: a prefix chunk and a postage stamp.
  {
    FlicLayout layout =
        OneFrame({{flic::kPostageStamp, Words({1, 1, 1})}, {flic::kCopy, Counting(6, 8)}});
    layout.prefix_chunk = true;
    cases.push_back(Form("prefix_and_postage_stamp", layout, {Counting(6, 6)}));
  }
  // A frame header counting more sub-chunks than it holds is read as far as it goes.
  {
    FlicLayout layout = AfterPlainFrame({{flic::kBlack, {}}});
    layout.stated_sub_chunks = 9;
    cases.push_back(Form("sub_chunk_count_too_large", layout, {Filled(1), Filled(0)}));
  }
  // Palette chunks whose size field is unset, as in Civilization III's unit
  // files: their packets give their size, a pad byte after an odd one, and
  // the chunk after each is read where it stands. ffmpeg takes such a field
  // for the rest of the frame and loses the frame's picture.
  {
    FormCase unset =
        Form("palette_size_unset", AfterPlainFrame({DistinctPalette(), FilledByteRun(2)}),
             {Filled(1), Filled(2)}, {}, false);
    unset.palette_sizes_unset = true;
    cases.push_back(unset);
    Palette changed = DistinctColours();
    changed[5] = {255, 0, 255};
    FormCase odd = Form("color_64_size_unset_odd_length",
                        AfterPlainFrame({{flic::kColor64, Join({Words({1}), {5, 1, 63, 0, 63}})},
                                         FilledByteRun(5)}),
                        {Filled(1), Filled(5)}, {DistinctColours(), changed}, false);
    odd.palette_sizes_unset = true;
    cases.push_back(odd);
  }
  // Depth 0 means 8; 0xAF44 at depth 8 is read as FLC.
  {
    FlicLayout layout = AfterPlainFrame({{flic::kBlack, {}}});
    layout.depth = 0;
    cases.push_back(Form("depth_0", layout, {Filled(1), Filled(0)}));
    layout.depth = 8;
    layout.magic = flic::kFlxMagic;
    cases.push_back(Form("magic_af44", layout, {Filled(1), Filled(0)}));
  }
  return cases;
}

std::vector<std::uint8_t> ToRgb(const Surface8& frame) {
  std::vector<std::uint8_t> rgb;
  for (std::uint8_t index : frame.Pixels()) {
    const Rgb c = frame.Colours()[index];
    rgb.insert(rgb.end(), {c.r, c.g, c.b});
  }
  return rgb;
}

class FlicForms : public testing::TestWithParam<FormCase> {};

TEST_P(FlicForms, DecodeToTheFramesTheyMean) {
  const FormCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.Folder() + std::string(c.name) + ".flc";
  const FlicBytes bytes = c.palette_sizes_unset ? WithPaletteSizesUnset(AssembleFlic(c.layout))
                                                : AssembleFlic(c.layout);
  WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
  const FlicAnimation flic = FlicAnimation::LoadFromFile(path);
  ASSERT_EQ(flic.FrameCount(), c.pictures.size());
  std::vector<std::vector<unsigned char>> ffmpeg;
  if (c.compare_with_ffmpeg) {
    ffmpeg = DecodeWithConverter(path, c.layout.width, c.layout.height);
    ASSERT_EQ(ffmpeg.size(), c.pictures.size());
  }
  for (std::size_t i = 0; i < c.pictures.size(); ++i) {
    const Palette palette = c.palettes.empty() ? DistinctColours() : c.palettes[i];
    EXPECT_EQ(Picture(flic.Frame(i).Pixels().begin(), flic.Frame(i).Pixels().end()), c.pictures[i])
        << "frame " << i;
    EXPECT_EQ(flic.Frame(i).Colours(), palette) << "frame " << i;
    if (c.compare_with_ffmpeg) {
      const std::vector<std::uint8_t> theirs(ffmpeg[i].begin(), ffmpeg[i].end());
      EXPECT_EQ(ToRgb(flic.Frame(i)), theirs) << "frame " << i << " against ffmpeg";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Chunks, FlicForms, testing::ValuesIn(FormCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The header's speed: FLI counts 1/70 s in 16 bits, FLC milliseconds in 32.
TEST(FlicHeader, SpeedInTheFormatsOwnUnit) {
  struct Case {
    std::uint16_t magic;
    std::uint32_t speed;
    int delay_ms;
  };
  const Case cases[] = {
      {flic::kFliMagic, 7, 100},
      {flic::kFliMagic, 5, 71},
      {flic::kFliMagic, 0, 0},
      {flic::kFlcMagic, 7, 7},
      {flic::kFlcMagic, 100, 100},
      {flic::kFlxMagic, 100, 100},
      {flic::kFlcMagic, 0x10000, 0xFFFF},  // beyond any GIF delay: held at the most a word holds
  };
  for (const Case& c : cases) {
    FlicLayout layout = OneFrame({{flic::kBlack, {}}});
    layout.magic = c.magic;
    layout.speed = c.speed;
    const FlicAnimation flic = FlicAnimation::LoadFromMemory(AssembleFlic(layout));
    EXPECT_EQ(flic.DelayMs(), c.delay_ms) << std::hex << c.magic << " " << std::dec << c.speed;
  }
}

// The ring-frame rule where it starts to apply: a second frame chunk that
// repeats the first is the ring frame unless the header counts it; one
// frame chunk is never taken for one.
TEST(FlicRingFrame, AtOneAndTwoFrameChunks) {
  struct Case {
    const char* name;
    std::vector<std::vector<FlicChunk>> frames;
    int header_frames;
    std::size_t frame_count;
    bool had_ring;
  };
  const std::vector<FlicChunk> first = {DistinctPalette(), FilledByteRun(1)};
  const FlicChunk other_palette = {flic::kColor256, {1, 0, 0, 1, 9, 9, 9}};
  const Case cases[] = {
      {"repeat, header 1", {first, {}}, 1, 1, true},
      {"repeat, header 0", {first, {}}, 0, 1, true},
      {"repeat, header 2", {first, {}}, 2, 2, false},
      {"palette differs", {first, {other_palette}}, 0, 2, false},
      {"picture differs", {first, {{flic::kBlack, {}}}}, 0, 2, false},
      {"one chunk, header 0", {first}, 0, 1, false},
  };
  for (const Case& c : cases) {
    FlicLayout layout;
    layout.width = kWidth;
    layout.height = kHeight;
    layout.frames = c.frames;
    layout.header_frames = c.header_frames;
    const FlicAnimation flic = FlicAnimation::LoadFromMemory(AssembleFlic(layout));
    EXPECT_EQ(flic.FrameCount(), c.frame_count) << c.name;
    EXPECT_EQ(flic.HadRingFrame(), c.had_ring) << c.name;
  }
}

// COPY holds width x height bytes, one more of padding, or lines padded to
// four bytes; a byte fewer, or one more than the padding, is damage. (The
// assembler pads odd payloads, so each size is even.)
TEST(FlicForms, CopySizesAtTheirEdges) {
  struct Case {
    int width;
    std::size_t size;
    bool reads;
  };
  const Case cases[] = {
      {5, 14, false},                                  // 5 x 3 less one
      {5, 16, true},                                   // 5 x 3 and its pad byte
      {6, 18, true},  {6, 20, false},                  // 6 x 3, then two more
      {6, 22, false}, {6, 24, true},  {6, 26, false},  // lines padded to 8, and around it
  };
  for (const Case& c : cases) {
    const FlicBytes bytes = AssembleFlic(OneFrame({{flic::kCopy, Picture(c.size, 3)}}, c.width));
    try {
      FlicAnimation::LoadFromMemory(bytes, "copy.flc");
      EXPECT_TRUE(c.reads) << c.width << " wide, " << c.size << " bytes read";
    } catch (const FlicError& e) {
      EXPECT_FALSE(c.reads) << e.what();
      EXPECT_EQ(e.fault(), FlicFault::kDamaged) << e.what();
    }
  }
}

}  // namespace
}  // namespace orlanvex::test
