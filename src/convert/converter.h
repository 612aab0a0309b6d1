// The external converter (ffmpeg): where it is looked for, the line shown when
// it is missing, and the arguments that make it write the GIF we can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlanvex {

// "ffmpeg" here, "ffmpeg.exe" on Windows.
std::string ConverterFileName();

// "File ffmpeg not found !!! | Soubor ffmpeg nenalezen !!!" with this platform's name.
std::string ConverterNotFoundLine();

// The converter's full path: program_folder first, then each folder of
// search_path (a PATH-style list). Only a regular, executable file counts.
std::optional<std::string> FindConverter(const std::string& program_folder,
                                         const std::string& search_path);

// The frame count of a FLIC header (a FLIC magic at offset 4, a non-zero
// count at offset 6), or nothing when the file has no such header.
std::optional<int> FlicFrameCount(const std::string& flic_path);

// What the converter's arguments depend on.
struct FlicFacts {
  std::optional<int> frames;     // the animation's frames, the ring frame not counted
  bool palette_changes = false;  // some frame's palette differs from the first's
};

// From our own FLIC reader. A file it cannot read may still be one the
// converter reads: then the header's count (FlicFrameCount) and one palette.
FlicFacts ReadFlicFacts(const std::string& flic_path);

// The converter's arguments, one element each, in order. Where the palette
// changes between frames, each GIF frame gets a palette of its own; else one
// palette for the whole file, which is faster.
std::vector<std::string> ConverterArguments(const std::string& flic_path,
                                            const std::string& temp_gif_path,
                                            const FlicFacts& facts);
// The same, with the facts read from the file.
std::vector<std::string> ConverterArguments(const std::string& flic_path,
                                            const std::string& temp_gif_path);

}  // namespace orlanvex
