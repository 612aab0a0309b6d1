// The command line of orlanvex-cli, parsed with CLI11: one option per slot
// (named by its GIF name) or files named for their slots, or a unit pack;
// the export folder, the run options, the converter, the workers and the
// JSON report. Usage errors name what is wrong plainly.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "convert/converter_kind.h"
#include "run/civ_colours.h"
#include "run/slot_mapping.h"
#include "run/slot_table.h"
#include "run/unit.h"

namespace orlanvex::cli {

struct CliOptions {
  std::array<std::optional<std::string>, kSlotCount> slot_files;  // index slot - 1
  std::array<SlotSource, kSlotCount> slot_sources{};              // where each came from
  std::string export_folder = "Export";
  // What export_folder is relative to, kPathSeparator last; empty for the
  // current folder. Files dropped on the program set it (DroppedBaseFolder).
  std::string export_base;
  // Started in a console of its own, which closes with the program (a double
  // click or a drop): asked once, at the start, as another process that
  // attaches to the console later makes it look shared.
  bool console_of_its_own = false;
  bool gif_copy = false;
  bool near_black = true;
  CivColours civ_colours;  // --civ-colours: one civ's colours; none: the file's own
  bool quiet = false;
  bool clean = false;  // remove stale sprites before liste.txt is saved
  ConverterKind converter = kDefaultConverter;
  std::string sheet_file;   // the sprite sheet's PNG file; empty: none
  std::string pack_folder;  // --pack: every unit folder under it; no slot files then
  int jobs = 0;             // workers; 0: the processors this process may use
  std::string report_file;  // --report: the outcome as JSON
  SlotMapping mapping = DefaultSlotMapping();  // INI keys per slot, with --map's changes
  std::string unit_path;  // an INI or a unit folder given as a FILE; empty: none
};

inline constexpr int kExitDone = 0;
inline constexpr int kExitRunFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitError = 3;

// Parses argv. Returns the options, or the exit status when the program is
// to end here: 0 after --help or --version, kExitUsage after a usage error
// (its message already on standard error).
struct ParseOutcome {
  std::optional<CliOptions> options;
  int exit_status = kExitDone;
};
ParseOutcome ParseCommandLine(int argc, char** argv);

}  // namespace orlanvex::cli
