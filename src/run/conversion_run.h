// The conversion run behind the Convert button: walks the slots, converts each
// filled one, saves liste.txt and reports the outcome and the elapsed time.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "convert/convert.h"
#include "run/run_host.h"
#include "run/run_state.h"

namespace orlanvex {

struct RunEnvironment {
  std::string program_folder;    // ends with kPathSeparator; a relative export name's base
  std::string converter_folder;  // searched first for the converter (the program's own folder)
  std::string temp_folder;       // holds temp.gif; ends with kPathSeparator
  std::string search_path;       // PATH-style list searched after converter_folder
  bool log_converter_output = true;
  bool remove_stale_sprites = false;  // the command line's --clean
  // builtin needs no converter program; auto looks for it and needs it only
  // for a file our reader cannot read; ffmpeg cannot run without it.
  ConverterKind converter = ConverterKind::kAuto;
  // 0: slot after slot on the calling thread, every host call as it happens
  // (the window). N: the slots go to a pool of N workers, the options are
  // read once at the start and nothing is shown in the preview; the files
  // written are the same, byte for byte.
  int jobs = 0;
};

enum class RunOutcome {
  kDone,         // every filled slot converted, liste.txt written
  kSlotFailed,   // at least one slot failed in a reported way; liste.txt written
  kNoConverter,  // ffmpeg was chosen and not found; nothing was done
};

// One filled slot and what its conversion gave.
struct SlotReport {
  int slot = 0;  // 1..13
  std::string source_path;
  ConvertResult result;
};

// How a run ended, as a value the front ends report from.
struct RunReport {
  RunOutcome outcome = RunOutcome::kDone;
  // The folder the run wrote, as ExportFolderPath gives it; empty when the
  // converter was not found.
  std::string export_dir;
  std::vector<SlotReport> converted;       // the filled slots, in table order
  std::vector<std::string> stale_sprites;  // sprite files there that this run did not write
  std::size_t removed_sprites = 0;         // of those, removed before liste.txt was saved

  std::size_t SpritesWritten() const;
  // A filled slot gave no sprite at all (it failed, or had fewer than 8 frames).
  bool SlotWithoutSprites() const;
};

// The run behind the Convert button. The export folder is made and proved
// writable before any slot converts; when it is not, or an error escapes a
// conversion or the index write, the commands are given back, every mark is
// Plain and the error passes on to the caller's error report.
RunReport RunConversion(RunHost& host, RunState& state, const RunEnvironment& env);

}  // namespace orlanvex
