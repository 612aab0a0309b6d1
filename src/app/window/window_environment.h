// The environment the window's Convert run works in: the program folder for
// the export, the same folder for temp.gif when it can be written, and PATH.
#pragma once

#include <string>

#include "app/conversion_run.h"

namespace orlanvex {

struct WindowEnvironment {
  RunEnvironment run;
  // Set when temp.gif had to go elsewhere than the program folder; the
  // window says so in the log once.
  bool temp_moved = false;
};

// program_folder ends with kPathSeparator; home is the user's home folder.
WindowEnvironment MakeWindowEnvironment(const std::string& program_folder, const std::string& home,
                                        const char* search_path);

// The log line telling where temp.gif goes instead.
std::string TempMovedLogLine(const std::string& temp_folder);

}  // namespace orlanvex
