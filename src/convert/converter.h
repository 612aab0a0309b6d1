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

// The frame count of a FLIC header (magic 0xAF11 or 0xAF12 at offset 4, a
// non-zero count at offset 6), or nothing when the file has no such header.
std::optional<int> FlicFrameCount(const std::string& flic_path);

// The converter's arguments, one element each, in order.
std::vector<std::string> ConverterArguments(const std::string& flic_path,
                                            const std::string& temp_gif_path);

}  // namespace orlanvex
