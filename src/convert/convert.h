// Convert: one animation from FLIC to sprites. Runs the converter into the
// temporary GIF (or reads the FLIC itself, with the built-in converter), cuts
// five direction blocks into sprite files and index lines, moves the progress
// bar, keeps a GIF copy when asked, and cleans up.
#pragma once

#include <string>

#include "app/run_host.h"
#include "app/run_state.h"

namespace orlanvex {

// builtin: our own FLIC reader, no converter program, no temporary GIF.
// ffmpeg: the external converter, which reads more kinds of FLIC.
enum class ConverterKind { kBuiltin, kFfmpeg };

struct ConvertSetup {
  std::string converter_path;        // full path of the converter to start (ffmpeg only)
  std::string temp_folder;           // holds temp.gif; ends with kPathSeparator
  bool log_converter_output = true;  // the command line's --quiet turns it off
  ConverterKind converter = ConverterKind::kFfmpeg;
};

inline constexpr const char* kTempGifName = "temp.gif";
inline constexpr const char* kFileErrorLine =
    "File error after conversion into GIF | Chyba souboru po konverzi do GIFu";

// Reads AnimNumber, SourcePath, ExportDir and IndexList from state at its start.
// Reports a missing GIF by a log line and ConvertFailed; raises everything else.
void Convert(RunState& state, RunHost& host, const ConvertSetup& setup);

}  // namespace orlanvex
