// Convert: one animation from FLIC to sprites. Runs the converter into the
// temporary GIF, cuts five direction blocks into sprite files and index lines,
// moves the progress bar, keeps a GIF copy when asked, and cleans up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/convert_host.h"
#include "convert/index_lines.h"

namespace orlanvex {

// One slot's values, fixed for the length of one Convert call.
struct SlotJob {
  std::uint8_t AnimNumber = 0;  // sprite numbers AnimNumber + 0 ... 4
  std::string SourcePath;       // the slot's FLIC file, as given
  std::string ExportDir;        // the run's export folder
  std::string GifName;          // the GIF copy's base name, e.g. "walk"
};

enum class ConvertStatus { Converted, Failed };

// What one slot gave: the front ends tell from it which sprites the run
// wrote and which frames a short animation lost.
struct ConvertResult {
  ConvertStatus status = ConvertStatus::Failed;
  std::size_t frame_count = 0;            // the temporary GIF's frames; 0 when none came
  std::vector<std::string> sprite_files;  // names written into ExportDir, in writing order
};

struct ConvertSetup {
  std::string converter_path;        // full path of the converter to start
  std::string temp_folder;           // holds temp.gif; ends with kPathSeparator
  bool log_converter_output = true;  // the command line's --quiet turns it off
};

inline constexpr const char* kTempGifName = "temp.gif";
inline constexpr const char* kFileErrorLine =
    "File error after conversion into GIF | Chyba souboru po konverzi do GIFu";

// Appends three lines per sprite to IndexList. A slot that gives no GIF is
// reported by log lines and ends Failed; anything else that goes wrong raises.
// A GIF that cannot be read raises a GifError naming the slot's FLIC file:
// the temporary GIF is gone by the time anyone reads the message.
ConvertResult Convert(const SlotJob& job, IndexLines& IndexList, ConvertHost& host,
                      const ConvertSetup& setup);

}  // namespace orlanvex
