// The converter told what the FLIC holds: the real frame count whatever the
// header says, and a palette per frame where the palette changes. Checked
// end to end: the real converter's GIF, read by our GIF reader, against our
// FLIC reader, frame by frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "convert/ffmpeg_arguments.h"
#include "convert/ffmpeg_program.h"
#include "convert/run_tool_captured.h"
#include "image/flic_format.h"
#include "image/flic_reader.h"
#include "image/gif_reader.h"
#include "platform/file_system.h"
#include "samples/unit_animation.h"
#include "support/converter_arguments_of_file.h"
#include "support/flic_writer.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

// Builds FLIC files from FlicSpec values and checks how their contents shape the converter's
// arguments. The parameterised suite writes a spec to a temporary folder, checks the frame limit
// and palette mode in the arguments, then runs them and compares decoded colours. The FlicFacts
// tests work in memory and start no converter: they look at the facts taken from a decoded
// animation, or from raw bytes the reader refuses. The two strings here are the palettegen modes
// searched for in the filter text, one palette a frame or one for the whole file.
const std::string kPerFrame = "stats_mode=single";
const std::string kWholeFile = "stats_mode=full";

// Gives the argument after the first "-filter_complex". Comparing i + 1 keeps the lookup in range
// and copes with an empty list, where size() - 1 would wrap round. With no such option the result
// is empty, so a search for a palette mode in it fails.
std::string FilterOf(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == "-filter_complex") return arguments[i + 1];
  }
  return "";
}

std::string FramesOf(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == "-frames:v") return arguments[i + 1];
  }
  return "";
}

// Looks each pixel up in its own frame's palette, so that two frames compare equal when they show
// the same colours, even if their palettes number them differently.
std::vector<Rgb> Colours(const Surface8& frame) {
  std::vector<Rgb> colours;
  colours.reserve(frame.Pixels().size());
  for (std::uint8_t index : frame.Pixels()) colours.push_back(frame.Colours()[index]);
  return colours;
}

// Makes the header's frame count differ from the frames held: 24 frames under a header that says 0
// or 300.
FlicSpec Variant(FlicSpec spec, int header_frames, std::uint16_t magic = 0) {
  spec.header_frames = header_frames;
  spec.magic = magic;
  return spec;
}

FlicSpec Fli(FlicSpec spec) {
  spec.format = FlicFormat::kFli;
  return spec;
}

// Civilization III's shape whose direction 2's ring frame is its last frame
// again: the header's structure drops it all the same.
FlicSpec RingNotItsFirst() {
  FlicSpec spec = UnitFlic(64, 48, 8 * 4);
  std::vector<std::vector<std::uint8_t>> chunks;
  for (std::size_t i = 0; i < spec.frames.size(); ++i) {
    chunks.push_back(spec.frames[i]);
    // After each fourth frame goes a copy of its direction's first: i = 3 adds frame 0, i = 11
    // adds frame 8. Only i = 7 adds itself. The 32 frames become 40 chunks, 8 of them ring frames.
    if (i % 4 == 3) chunks.push_back(spec.frames[i == 7 ? i : i - 3]);
  }
  spec.frames = std::move(chunks);
  spec.civ3 = Civ3Header{};
  spec.civ3->frames_per_direction = 4;
  return spec;
}

struct PaletteCase {
  const char* name;
  FlicSpec spec;
  bool per_frame;
  // Needed only where the spec lists its ring frames itself, since the expected count starts from
  // spec.frames.size(). RingNotItsFirst gives 40 - 8 = 32.
  std::size_t rings_in_frames = 0;  // ring frames written among spec.frames
};

class ConverterPalette : public testing::TestWithParam<PaletteCase> {};

TEST_P(ConverterPalette, GifFramesAreOurFlicFramesExactly) {
  const PaletteCase& c = GetParam();
  const char* search_path = std::getenv("PATH");
  // An unset PATH makes getenv return null, which must not reach a std::string.
  const std::optional<std::string> converter = FindConverter("", search_path ? search_path : "");
  ASSERT_TRUE(converter.has_value()) << ConverterNotFoundLine();
  TempDir temp;
  const std::string flic_path = temp.Folder() + "unit.flc";
  const std::string gif_path = temp.Folder() + "temp.gif";
  WriteFlicFile(flic_path, c.spec);

  const std::vector<std::string> arguments = ConverterArgumentsOfFile(flic_path, gif_path);
  EXPECT_EQ(FramesOf(arguments), std::to_string(c.spec.frames.size() - c.rings_in_frames));
  EXPECT_NE(FilterOf(arguments).find(c.per_frame ? kPerFrame : kWholeFile), std::string::npos);
  std::string log;
  RunToolCaptured(
      *converter, arguments, [&](std::string_view chunk) { log += chunk; }, [] {});

  const FlicAnimation flic = FlicAnimation::LoadFromFile(flic_path);
  const GifImage gif = GifImage::LoadFromFile(gif_path);
  // Stops the test on a mismatch, because the loop below indexes the GIF by the FLIC's count. The
  // converter's output is shown here.
  ASSERT_EQ(gif.FrameCount(), flic.FrameCount()) << log;
  for (std::size_t i = 0; i < flic.FrameCount(); ++i) {
    EXPECT_TRUE(Colours(gif.Frame(i).Bitmap()) == Colours(flic.Frame(i))) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ConverterPalette,
    testing::Values(PaletteCase{"steady_header_0", Variant(UnitFlic(64, 48, 24, true), 0), false},
                    PaletteCase{"steady_af44_header_too_large",
                                Variant(UnitFlic(64, 48, 24, true), 300, flic::kFlxMagic), false},
                    PaletteCase{"fade", FadingUnitFlic(64, 48, 32, true), true},
                    PaletteCase{"fade_fli_header_0",
                                Variant(Fli(FadingUnitFlic(64, 48, 24, true)), 0), true},
                    PaletteCase{"direction_rings", Civ3UnitFlic(64, 48, 8, 4), false},
                    PaletteCase{"direction_rings_fade",
                                [] {
                                  // Eight directions of three fading frames, with the header
                                  // fields borrowed from a spec of the same shape so that they
                                  // agree with the 24 frames.
                                  FlicSpec spec = FadingUnitFlic(64, 48, 8 * 3);
                                  spec.civ3 = Civ3UnitFlic(64, 48, 8, 3).civ3;
                                  spec.direction_rings = true;
                                  return spec;
                                }(),
                                true},
                    PaletteCase{"one_direction_ring", Civ3UnitFlic(64, 48, 1, 6), false},
                    PaletteCase{"ring_not_its_first", RingNotItsFirst(), false, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// The ring frames after the last frame need no filter: -frames:v ends before them.
TEST(FlicFacts, SkipOnlyTheRingFramesThatFramesFollow) {
  // The skipped numbers count chunks from 0, ring frames included. Three directions of two frames
  // put rings at 2, 5 and 8, and 8 is last.
  const struct {
    FlicSpec spec;
    std::vector<std::size_t> skipped;
    std::string select;
  } cases[] = {
      {Civ3UnitFlic(16, 8, 3, 2), {2, 5}, "select='not(eq(n,2)+eq(n,5))',setpts=N/FRAME_RATE/TB,"},
      {Civ3UnitFlic(16, 8, 1, 2), {}, ""},
      {UnitFlic(16, 8, 8, true), {}, ""},
  };
  for (const auto& c : cases) {
    const FlicFacts facts = FlicFactsOf(FlicAnimation::LoadFromMemory(EncodeFlic(c.spec)));
    EXPECT_EQ(facts.skipped_chunks, c.skipped);
    const std::string filter = FilterOf(ConverterArguments("in.flc", "out.gif", facts));
    // Compares only what stands before "format=", so an empty expectation means nothing is
    // selected out. Where chunks are dropped, setpts renumbers the remaining frames to close the
    // gaps in time.
    EXPECT_EQ(filter.substr(0, filter.find("format=")), c.select);
  }
}

// A Civilization III file our reader refuses: its ring frames are guessed
// from the header's fields where the file holds a chunk more per direction.
TEST(FlicFacts, FileOurReaderCannotReadSkipsTheRingFramesItsHeaderPlaces) {
  const std::pair<FlicSpec, std::vector<std::size_t>> cases[] = {
      {Civ3UnitFlic(16, 8, 3, 2), {2, 5}},
      {[] {
         // The header still describes three directions of two frames, but the file now holds 6
         // chunks instead of 9, so nothing may be skipped.
         FlicSpec no_rings = Civ3UnitFlic(16, 8, 3, 2);
         no_rings.direction_rings = false;
         return no_rings;
       }(),
       {}},
  };
  for (const auto& [spec, skipped] : cases) {
    std::vector<std::uint8_t> bytes = EncodeFlic(spec);
    bytes[flic::kDepthOffset] = 16;  // a depth our reader refuses
    const FlicFacts facts = FlicFactsOf(bytes);
    EXPECT_EQ(facts.frames, 6);
    EXPECT_EQ(facts.skipped_chunks, skipped);
  }
}

TEST(FlicFacts, FileOurReaderCannotReadKeepsTheHeaderCountAndOnePalette) {
  std::vector<std::uint8_t> bytes = EncodeFlic(FadingUnitFlic(16, 8, 8));
  bytes[flic::kDepthOffset] = 16;  // a depth our reader refuses
  // Proves that the reader refuses these bytes, so the facts below can't come from a full decode.
  // That is why a fading file reports no palette change.
  EXPECT_THROW(FlicAnimation::LoadFromMemory(bytes), FlicError);
  const FlicFacts facts = FlicFactsOf(bytes);
  EXPECT_EQ(facts.frames, 8);
  EXPECT_FALSE(facts.palette_changes);
}

}  // namespace
}  // namespace orlanvex::test
