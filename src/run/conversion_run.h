// The conversion run behind the Convert button: walks the slots, converts each
// filled one, saves liste.txt and reports the outcome and the elapsed time.
#pragma once

#include <string>

#include "run/run_host.h"
#include "run/run_state.h"

namespace orlanvex {

struct RunEnvironment {
  std::string program_folder;    // ends with kPathSeparator; the export folder's base
  std::string converter_folder;  // searched first for the converter (the program's own folder)
  std::string temp_folder;       // holds temp.gif; ends with kPathSeparator
  std::string search_path;       // PATH-style list searched after converter_folder
  bool log_converter_output = true;
};

enum class RunOutcome {
  Done,         // every filled slot converted, liste.txt written
  SlotFailed,   // at least one slot failed in a reported way; liste.txt written
  NoConverter,  // the converter was not found; nothing was done
};

// The run behind the Convert button. An error escaping a conversion or the
// index write gives the commands back, sets every mark to Plain and passes
// on to the caller's error report.
RunOutcome RunConversion(RunHost& host, RunState& state, const RunEnvironment& env);

}  // namespace orlanvex
