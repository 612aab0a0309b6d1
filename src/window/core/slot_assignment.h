// Files handed to the window together (dropped at once, or on its command
// line) go to their slots by orlanvex-cli's name rule (SlotForFilePath):
// which slot each fills, and a log line for each that fits none.
#pragma once

#include <string>
#include <vector>

namespace orlanvex {

struct SlotFill {
  int slot = 0;  // 1..13
  std::string path;
};

struct SlotAssignment {
  std::vector<SlotFill> fills;            // in the order the files came
  std::vector<std::string> misfit_lines;  // one per file left out, naming it and why
};

// A file that is no .flc or .fli, whose name names no slot, or whose slot an
// earlier file of the same list took is left out with its line.
SlotAssignment AssignFilesToSlots(const std::vector<std::string>& paths);

}  // namespace orlanvex
