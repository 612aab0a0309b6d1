#include "convert/converter.h"

#include "convert/flic_header.h"
#include "platform/executable_file.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

// Why each option (all seen with ffmpeg 5.1 on FLIC files):
// -nostdin: it would otherwise read key commands from its standard input.
// -f flic: game files with unusual header fields are not refused by format detection.
// -frames:v: its FLIC reader passes on the ring frame as one more image.
// palettegen/paletteuse without dithering: its GIF encoder would remap colours
//   that the FLIC palette holds twice, so frames would not keep exact colours.
// -gifflags -offsetting-transdiff: every image a complete picture, not a changed rectangle.
constexpr const char* kFilter =
    "split[a][b];[a]palettegen=reserve_transparent=0:stats_mode=full[p];[b][p]"
    "paletteuse=dither=none";

constexpr std::string_view kConverterStem = "ffmpeg";

std::string WithSeparator(const std::string& folder) {
  if (!folder.empty() && folder.back() == kPathSeparator) return folder;
  return folder + kPathSeparator;
}

bool IsAbsolute(const std::string& folder) {
  return ToFsPath(folder).is_absolute();
}

}  // namespace

std::string ConverterFileName() {
  return std::string(kConverterStem) + std::string(kExecutableSuffix);
}

std::string ConverterNotFoundLine() {
  const std::string name = ConverterFileName();
  return "File " + name + " not found !!! | Soubor " + name + " nenalezen !!!";
}

// Relative and empty search-path entries are skipped: they would name a
// program by the current folder, which nobody chose for it.
std::optional<std::string> FindConverter(const std::string& program_folder,
                                         const std::string& search_path) {
  const std::string name = ConverterFileName();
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
  const std::optional<FlicHeader> header = ReadFlicHeader(flic_path);
  if (!header || header->frames == 0) return std::nullopt;
  return header->frames;
}

std::vector<std::string> ConverterArguments(const std::string& flic_path,
                                            const std::string& temp_gif_path) {
  std::vector<std::string> arguments = {"-nostdin", "-f", "flic", "-i", flic_path};
  if (const std::optional<int> frames = FlicFrameCount(flic_path)) {
    arguments.push_back("-frames:v");
    arguments.push_back(std::to_string(*frames));
  }
  arguments.insert(arguments.end(), {"-filter_complex", kFilter, "-gifflags",
                                     "-offsetting-transdiff", temp_gif_path});
  return arguments;
}

}  // namespace orlanvex
