#include "convert/ffmpeg_arguments.h"

#include <utility>

namespace orlanvex {

namespace {

// Why each option (all seen with ffmpeg 5.1 on FLIC files):
// -hide_banner -loglevel warning: its version banner, build configuration,
//   stream dumps and progress lines tell a modder nothing and would bury the
//   lines that do; its warnings and errors, which say why a file failed, stay.
// -nostdin: it would otherwise read key commands from its standard input.
// -f flic: game files with unusual header fields are not refused by format detection.
// -frames:v: its FLIC reader passes on the ring frame as one more image.
// select before the palette: ring frames between directions (Civilization
//   III's files) are decoded as images too; setpts then spaces the frames
//   left evenly, or the GIF would hold each one before a ring frame twice as long.
// palettegen/paletteuse without dithering: its GIF encoder would remap colours
//   that the FLIC palette holds twice, so frames would not keep exact colours.
// stats_mode=single with new=1 where the palette changes: one palette for all
//   frames cannot hold every frame's colours (a fade), one per frame can.
// format=rgb24 first: palette entries that the file never sets come out of
//   its FLIC decoder transparent, and palettegen would then map their pixels
//   to any colour; without alpha they are black, as the format's custom and
//   our own reader have them.
// -gifflags -offsetting-transdiff: every image a complete picture, not a changed rectangle.
constexpr const char* kWholeFilePaletteFilter =
    "format=rgb24,split[a][b];[a]palettegen=reserve_transparent=0:stats_mode=full[p];[b][p]"
    "paletteuse=dither=none";
constexpr const char* kPerFramePaletteFilter =
    "format=rgb24,split[a][b];[a]palettegen=reserve_transparent=0:stats_mode=single[p];[b][p]"
    "paletteuse=dither=none:new=1";

// "select='not(eq(n,3)+eq(n,7))',setpts=N/FRAME_RATE/TB,": the quotes keep
// the expression's commas from ending the filter.
std::string SkippingFilter(const std::vector<std::size_t>& chunks) {
  std::string terms;
  for (const std::size_t chunk : chunks) {
    terms += (terms.empty() ? "eq(n," : "+eq(n,") + std::to_string(chunk) + ")";
  }
  return "select='not(" + terms + ")',setpts=N/FRAME_RATE/TB,";
}

// The skipped chunks that frames follow: -frames:v ends before the others.
std::vector<std::size_t> FollowedByFrames(std::vector<std::size_t> skipped, std::size_t chunks) {
  for (std::size_t end = chunks; !skipped.empty() && skipped.back() == end - 1; --end) {
    skipped.pop_back();
  }
  return skipped;
}

}  // namespace

std::optional<int> FlicFrameCount(std::span<const std::uint8_t> bytes) {
  const std::optional<FlicHeader> header = ReadFlicHeader(bytes);
  if (!header || header->frames == 0) return std::nullopt;
  return header->frames;
}

FlicFacts FlicFactsOf(const FlicAnimation& flic) {
  return {static_cast<int>(flic.FrameCount()), flic.PaletteChanges(),
          FollowedByFrames(flic.RingFrameChunks(), flic.FrameChunkCount())};
}

FlicFacts FlicFactsOf(std::span<const std::uint8_t> unreadable_bytes) {
  FlicFacts facts{FlicFrameCount(unreadable_bytes), false, {}};
  const std::optional<FlicHeader> header = ReadFlicHeader(unreadable_bytes);
  if (!header || !header->civ3 || !header->civ3->GiveDirections()) return facts;
  const std::vector<std::size_t> rings = DirectionRingChunks(*header->civ3);
  const std::optional<std::size_t> chunks = CountFrameChunks(unreadable_bytes);
  const std::size_t directions = header->civ3->directions;
  if (chunks != directions * (std::size_t{header->civ3->frames_per_direction} + 1)) return facts;
  facts.frames = static_cast<int>(*chunks - rings.size());
  facts.skipped_chunks = FollowedByFrames(rings, *chunks);
  return facts;
}

std::vector<std::string> ConverterArguments(const std::string& flic_path,
                                            const std::string& temp_gif_path,
                                            const FlicFacts& facts) {
  std::vector<std::string> arguments = {"-hide_banner", "-loglevel", "warning", "-nostdin",
                                        "-f",           "flic",      "-i",      flic_path};
  if (facts.frames) {
    arguments.push_back("-frames:v");
    arguments.push_back(std::to_string(*facts.frames));
  }
  std::string filter = facts.skipped_chunks.empty() ? "" : SkippingFilter(facts.skipped_chunks);
  filter += facts.palette_changes ? kPerFramePaletteFilter : kWholeFilePaletteFilter;
  arguments.insert(arguments.end(), {"-filter_complex", filter, "-gifflags",
                                     "-offsetting-transdiff", temp_gif_path});
  return arguments;
}

}  // namespace orlanvex
