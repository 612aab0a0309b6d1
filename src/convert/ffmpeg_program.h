// The external converter program (ffmpeg): its file name, where it is looked
// for, and the line shown when it is missing.
#pragma once

#include <optional>
#include <string>

#include "convert/converter_kind.h"

namespace orlanvex {

// "ffmpeg" here, "ffmpeg.exe" on Windows.
std::string ConverterFileName();

// "File ffmpeg not found !!! | Soubor ffmpeg nenalezen !!!" with this platform's name.
std::string ConverterNotFoundLine();

// Where to get the converter and put it, for a run or a slot that needed it
// and did not find it: on Debian first its package and the command that
// installs it, then (there and on Windows) beside the program, in
// program_folder (on Debian also a folder on PATH), and the FFmpeg project's
// download page.
std::string ConverterHintLine(const std::string& program_folder);

// The converter's full path: program_folder first, then each folder of
// search_path (a PATH-style list). Only a regular, executable file counts.
std::optional<std::string> FindConverter(const std::string& program_folder,
                                         const std::string& search_path);

// The converter a run may start, looked for once for the whole run as
// FindConverter does: nothing for builtin, which never starts one, or when
// none is found. Whether a missing one stops the run (ffmpeg chosen) or only
// the slots that need it (auto) is the run's to say.
std::optional<std::string> ConverterFor(ConverterKind kind, const std::string& program_folder,
                                        const std::string& search_path);

}  // namespace orlanvex
