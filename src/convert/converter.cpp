#include "convert/converter.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "image/flic_format.h"
#include "image/flic_reader.h"
#include "platform/file_system.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace orlanvex {

namespace {

#ifdef _WIN32
constexpr char kSearchPathSeparator = ';';
#else
constexpr char kSearchPathSeparator = ':';
#endif

// Why each option (all seen with ffmpeg 5.1 on FLIC files):
// -nostdin: it would otherwise read key commands from its standard input.
// -f flic: game files with unusual header fields are not refused by format detection.
// -frames:v: its FLIC reader passes on the ring frame as one more image.
// palettegen/paletteuse without dithering: its GIF encoder would remap colours
//   that the FLIC palette holds twice, so frames would not keep exact colours.
// stats_mode=single with new=1 where the palette changes: one palette for all
//   frames cannot hold every frame's colours (a fade), one per frame can.
// -gifflags -offsetting-transdiff: every image a complete picture, not a changed rectangle.
constexpr const char* kWholeFilePaletteFilter =
    "split[a][b];[a]palettegen=reserve_transparent=0:stats_mode=full[p];[b][p]"
    "paletteuse=dither=none";
constexpr const char* kPerFramePaletteFilter =
    "split[a][b];[a]palettegen=reserve_transparent=0:stats_mode=single[p];[b][p]"
    "paletteuse=dither=none:new=1";

std::uint16_t LittleEndian16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

bool IsExecutableFile(const std::string& path) {
#ifdef _WIN32
  return FileExists(path);
#else
  return FileExists(path) && access(path.c_str(), X_OK) == 0;
#endif
}

std::string WithSeparator(const std::string& folder) {
  if (!folder.empty() && folder.back() == kPathSeparator) return folder;
  return folder + kPathSeparator;
}

bool IsAbsolute(const std::string& folder) {
  return ToFsPath(folder).is_absolute();
}

}  // namespace

std::string_view ConverterFileName() {
#ifdef _WIN32
  return "ffmpeg.exe";
#else
  return "ffmpeg";
#endif
}

std::string ConverterNotFoundLine() {
  const std::string name(ConverterFileName());
  return "File " + name + " not found !!! | Soubor " + name + " nenalezen !!!";
}

// Relative and empty search-path entries are skipped: they would name a
// program by the current folder, which nobody chose for it.
std::optional<std::string> FindConverter(const std::string& program_folder,
                                         const std::string& search_path) {
  const std::string name(ConverterFileName());
  if (!program_folder.empty()) {
    const std::string beside = WithSeparator(program_folder) + name;
    if (IsExecutableFile(beside)) return beside;
  }
  std::size_t start = 0;
  while (start <= search_path.size()) {
    std::size_t end = search_path.find(kSearchPathSeparator, start);
    if (end == std::string::npos) end = search_path.size();
    const std::string folder = search_path.substr(start, end - start);
    if (!folder.empty() && IsAbsolute(folder)) {
      const std::string candidate = WithSeparator(folder) + name;
      if (IsExecutableFile(candidate)) return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<int> FlicFrameCount(const std::string& flic_path) {
  std::ifstream file(ToFsPath(flic_path), std::ios::binary);
  std::array<unsigned char, flic::kFramesOffset + 2> header{};
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  const std::uint16_t magic = LittleEndian16(&header[flic::kMagicOffset]);
  const std::uint16_t frames = LittleEndian16(&header[flic::kFramesOffset]);
  if ((magic != flic::kFliMagic && magic != flic::kFlcMagic) || frames == 0) return std::nullopt;
  return frames;
}

FlicFacts ReadFlicFacts(const std::string& flic_path) {
  try {
    const FlicAnimation flic = FlicAnimation::LoadFromFile(flic_path);
    return {static_cast<int>(flic.FrameCount()), flic.PaletteChanges()};
  } catch (const FlicError&) {
    return {FlicFrameCount(flic_path), false};
  }
}

std::vector<std::string> ConverterArguments(const std::string& flic_path,
                                            const std::string& temp_gif_path,
                                            const FlicFacts& facts) {
  std::vector<std::string> arguments = {"-nostdin", "-f", "flic", "-i", flic_path};
  if (facts.frames) {
    arguments.push_back("-frames:v");
    arguments.push_back(std::to_string(*facts.frames));
  }
  const char* filter = facts.palette_changes ? kPerFramePaletteFilter : kWholeFilePaletteFilter;
  arguments.insert(arguments.end(), {"-filter_complex", filter, "-gifflags",
                                     "-offsetting-transdiff", temp_gif_path});
  return arguments;
}

std::vector<std::string> ConverterArguments(const std::string& flic_path,
                                            const std::string& temp_gif_path) {
  return ConverterArguments(flic_path, temp_gif_path, ReadFlicFacts(flic_path));
}

}  // namespace orlanvex
