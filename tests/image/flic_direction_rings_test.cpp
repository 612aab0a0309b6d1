// Civilization III's header fields and the ring frame after each direction:
// which frame chunks the reader drops, which it keeps, and why it keeps them.
#include <gtest/gtest.h>

#include <optional>

#include "image/flic_format.h"
#include "image/flic_reader.h"
#include "samples/unit_animation.h"
#include "support/flic_damage.h"
#include "support/flic_writer.h"

namespace orlanvex::test {
namespace {

using Picture = std::vector<std::uint8_t>;

constexpr int kWidth = 40, kHeight = 30;

// The file's frame chunks written as frames of their own, with the header's
// fields as given: nothing the writer adds hides which chunk is which.
FlicSpec Chunks(std::vector<Picture> chunks, int directions, int per_direction,
                std::uint16_t mark = flic::kCiv3Mark) {
  FlicSpec spec = UnitFlic(kWidth, kHeight, 1);
  spec.frames = std::move(chunks);
  spec.header_frames = directions * per_direction;
  Civ3Header civ3;
  civ3.mark = mark;
  civ3.directions = static_cast<std::uint16_t>(directions);
  civ3.frames_per_direction = static_cast<std::uint16_t>(per_direction);
  spec.civ3 = civ3;
  return spec;
}

// directions * per_direction pictures of the figure, each direction's first
// again after its last: the shape of the game's unit files.
std::vector<Picture> Ringed(int directions, int per_direction) {
  const std::vector<Picture> frames = DrawUnitFrames(kWidth, kHeight, directions * per_direction);
  std::vector<Picture> chunks;
  for (int d = 0; d < directions; ++d) {
    const auto first = frames.begin() + d * per_direction;
    chunks.insert(chunks.end(), first, first + per_direction);
    chunks.push_back(*first);
  }
  return chunks;
}

std::vector<Picture> Without(std::vector<Picture> chunks, const std::vector<std::size_t>& drop) {
  for (auto at = drop.rbegin(); at != drop.rend(); ++at) {
    chunks.erase(chunks.begin() + static_cast<std::ptrdiff_t>(*at));
  }
  return chunks;
}

std::vector<Picture> WithLastAgain(std::vector<Picture> chunks) {
  chunks.push_back(chunks.back());
  return chunks;
}

// What the file holds, frame chunk by frame chunk.
std::vector<Picture> WrittenChunks(const FlicSpec& spec) {
  std::vector<Picture> chunks;
  const std::size_t per_direction = spec.direction_rings ? spec.civ3->frames_per_direction : 0;
  for (std::size_t i = 0; i < spec.frames.size(); ++i) {
    chunks.push_back(spec.frames[i]);
    if (per_direction > 0 && (i + 1) % per_direction == 0) {
      chunks.push_back(spec.frames[i + 1 - per_direction]);
    }
  }
  if (spec.ring_frame) chunks.push_back(spec.frames.front());
  return chunks;
}

struct RingCase {
  const char* name;
  FlicSpec spec;
  std::vector<std::size_t> dropped;  // the ring frames' chunks
  // What RingFramesKept says: the frame chunks it counted.
  std::optional<std::size_t> kept;

  friend void PrintTo(const RingCase& c, std::ostream* out) { *out << c.name; }
};

// The game's ring frames are not always copies: an in-between pose here.
FlicSpec OneRingDiffers() {
  std::vector<Picture> chunks = Ringed(8, 3);
  chunks[3 * 4 + 3] = chunks[3 * 4 + 2];  // direction 4's ring repeats its last frame
  return Chunks(chunks, 8, 3);
}

// The picture is the direction's first, its colours are not.
FlicSpec OneRingsPaletteDiffers() {
  FlicSpec spec = Chunks(Ringed(8, 3), 8, 3);
  spec.frame_palettes.assign(spec.frames.size(), spec.palette);
  spec.frame_palettes[7 * 4 + 3][200].r ^= 1;
  return spec;
}

FlicSpec Marked(FlicSpec spec, int directions, int per_direction) {
  spec.civ3 = Civ3Header{};
  spec.civ3->directions = static_cast<std::uint16_t>(directions);
  spec.civ3->frames_per_direction = static_cast<std::uint16_t>(per_direction);
  return spec;
}

std::vector<RingCase> RingCases() {
  const std::vector<std::size_t> rings = {3, 7, 11, 15, 19, 23, 27, 31};
  const std::vector<Picture> ringed = Ringed(8, 3);
  return {
      {"one_ring_per_direction", Chunks(ringed, 8, 3), rings, std::nullopt},
      {"writer_rings", Civ3UnitFlic(kWidth, kHeight, 8, 3), rings, std::nullopt},
      {"rings_of_one_frame", Chunks(Ringed(8, 1), 8, 1), {1, 3, 5, 7, 9, 11, 13, 15}, std::nullopt},
      {"no_rings", Chunks(Without(ringed, rings), 8, 3), {}, std::nullopt},
      // The header's structure decides, whatever the ring frames show.
      {"one_ring_differs", OneRingDiffers(), rings, std::nullopt},
      {"a_ring_palette_differs", OneRingsPaletteDiffers(), rings, std::nullopt},
      {"last_ring_missing", Chunks(Without(ringed, {31}), 8, 3), {}, 31u},
      {"one_chunk_more", Chunks(WithLastAgain(ringed), 8, 3), {}, 33u},
      {"wrong_directions", Chunks(ringed, 4, 3), {}, 32u},
      {"one_direction", Chunks(Ringed(1, 5), 1, 5), {5}, std::nullopt},
      // The header's own count, which names the ring frame, does not keep it.
      {"one_direction_header_counts_ring",
       [] {
         FlicSpec spec = Chunks(Ringed(1, 5), 1, 5);
         spec.header_frames = 6;
         return spec;
       }(),
       {5},
       std::nullopt},
      // Another mark: the single ring frame rule, which finds none here.
      {"mark_27", Chunks(ringed, 8, 3, 27), {}, std::nullopt},
      {"mark_27_last_is_ring", Chunks(Ringed(1, 5), 1, 5, 27), {5}, std::nullopt},
      // No directions (as leader heads have) or no frames per direction:
      // the single ring frame rule.
      {"no_directions", Marked(UnitFlic(kWidth, kHeight, 8, true), 0, 8), {8}, std::nullopt},
      {"no_frames_per_direction",
       Marked(UnitFlic(kWidth, kHeight, 8, true), 8, 0),
       {8},
       std::nullopt},
  };
}

class FlicDirectionRings : public ::testing::TestWithParam<RingCase> {};

TEST_P(FlicDirectionRings, DropsEachDirectionsRingOrKeepsEveryFrame) {
  const RingCase& c = GetParam();
  const FlicAnimation flic = FlicAnimation::LoadFromMemory(EncodeFlic(c.spec));
  EXPECT_EQ(flic.RingFrameChunks(), c.dropped);
  EXPECT_EQ(flic.HadRingFrame(), !c.dropped.empty());
  const std::vector<Picture> written = WrittenChunks(c.spec);
  ASSERT_EQ(flic.FrameChunkCount(), written.size());
  const std::vector<Picture> frames = Without(written, c.dropped);
  ASSERT_EQ(flic.FrameCount(), frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Picture got(flic.Frame(i).Pixels().begin(), flic.Frame(i).Pixels().end());
    EXPECT_EQ(got, frames[i]) << "frame " << i;
  }
  ASSERT_EQ(flic.RingFramesKept().has_value(), c.kept.has_value());
  if (!c.kept) return;
  const FlicRingFramesKept& kept = *flic.RingFramesKept();
  EXPECT_EQ(kept.directions, c.spec.civ3->directions);
  EXPECT_EQ(kept.frames_per_direction, c.spec.civ3->frames_per_direction);
  EXPECT_EQ(kept.frame_chunks, *c.kept);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FlicDirectionRings, ::testing::ValuesIn(RingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Counted for files the reader refuses: a frame's damaged insides do not
// stop the count, a frame size past the bytes does.
TEST(CountFrameChunks, ByTheChunksAtFileLevel) {
  const FlicBytes ringed = EncodeFlic(Civ3UnitFlic(kWidth, kHeight, 8, 2));
  const FlicBytes plain = EncodeFlic(UnitFlic(kWidth, kHeight, 8, true));
  const std::pair<FlicBytes, std::optional<std::size_t>> cases[] = {
      {ringed, 24},
      {plain, 9},
      {WithChunkBefore(plain, 0, flic::kPrefixChunk, 10), 9},
      {WithoutLastPadByte(EncodeFlic(UnitFlic(kWidth - 1, kHeight, 8))), 8},
      {WithSubChunkSizeOver(ringed, 3, 2), 24},
      {WithFrameSizeChanged(ringed, 23, 4), std::nullopt},
      {WithTail(ringed, FlicBytes(3, 0)), 24},
      {WithDeclaredSize(WithTail(ringed, FlicBytes(3, 0)), 0), std::nullopt},
      {FlicBytes(ringed.begin(), ringed.begin() + flic::kHeaderSize), 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(CountFrameChunks(cases[i].first), cases[i].second) << "case " << i;
  }
}

TEST(FlicCiv3Fields, ReadFromTheHeaderWithTheirMarkOnly) {
  FlicSpec spec = Civ3UnitFlic(kWidth, kHeight, 8, 5);
  spec.civ3->canvas_x = 101;
  spec.civ3->canvas_y = 87;
  spec.civ3->direction_mask = 0x00F0;
  const std::optional<FlicHeader> header = ReadFlicHeader(EncodeFlic(spec));
  ASSERT_TRUE(header && header->civ3);
  const FlicCiv3Fields& civ3 = *header->civ3;
  EXPECT_EQ(header->frames, 40);
  EXPECT_EQ(civ3.directions, 8);
  EXPECT_EQ(civ3.frames_per_direction, 5);
  EXPECT_EQ(civ3.canvas_x, 101);
  EXPECT_EQ(civ3.canvas_y, 87);
  EXPECT_EQ(civ3.canvas_width, 240);
  EXPECT_EQ(civ3.canvas_height, 240);
  EXPECT_EQ(civ3.direction_mask, 0x00F0);

  spec.civ3->mark = 27;
  EXPECT_FALSE(ReadFlicHeader(EncodeFlic(spec))->civ3);
  const std::vector<std::uint8_t> bytes = EncodeFlic(Civ3UnitFlic(kWidth, kHeight, 8, 5));
  const std::span<const std::uint8_t> short_header(bytes.data(), flic::kHeaderSize - 1);
  EXPECT_FALSE(ReadFlicHeader(short_header)->civ3);
}

}  // namespace
}  // namespace orlanvex::test
