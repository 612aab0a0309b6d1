// The external converter program (ffmpeg): its file name, where it is looked
// for, and the line shown when it is missing.
#pragma once

#include <optional>
#include <string>

namespace orlanvex {

// "ffmpeg" here, "ffmpeg.exe" on Windows.
std::string ConverterFileName();

// "File ffmpeg not found !!! | Soubor ffmpeg nenalezen !!!" with this platform's name.
std::string ConverterNotFoundLine();

// The converter's full path: program_folder first, then each folder of
// search_path (a PATH-style list). Only a regular, executable file counts.
std::optional<std::string> FindConverter(const std::string& program_folder,
                                         const std::string& search_path);

}  // namespace orlanvex
