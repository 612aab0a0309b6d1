#include "convert/ffmpeg_arguments.h"

namespace orlanvex {

namespace {

// Why each option (all seen with ffmpeg 5.1 on FLIC files):
// -hide_banner -loglevel warning: its version banner, build configuration,
//   stream dumps and progress lines tell a modder nothing and would bury the
//   lines that do; its warnings and errors, which say why a file failed, stay.
// -nostdin: it would otherwise read key commands from its standard input.
// -f flic: game files with unusual header fields are not refused by format detection.
// -frames:v: its FLIC reader passes on the ring frame as one more image.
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

}  // namespace

std::optional<int> FlicFrameCount(std::span<const std::uint8_t> bytes) {
  const std::optional<FlicHeader> header = ReadFlicHeader(bytes);
  if (!header || header->frames == 0) return std::nullopt;
  return header->frames;
}

FlicFacts FlicFactsOf(const FlicAnimation& flic) {
  return {static_cast<int>(flic.FrameCount()), flic.PaletteChanges()};
}

FlicFacts FlicFactsOf(std::span<const std::uint8_t> unreadable_bytes) {
  return {FlicFrameCount(unreadable_bytes), false};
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
  const char* filter = facts.palette_changes ? kPerFramePaletteFilter : kWholeFilePaletteFilter;
  arguments.insert(arguments.end(), {"-filter_complex", filter, "-gifflags",
                                     "-offsetting-transdiff", temp_gif_path});
  return arguments;
}

}  // namespace orlanvex
