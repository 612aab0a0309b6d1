// File arguments with * and ?: a POSIX shell expands them before the program
// starts, Windows's cmd hands them over as they are. Here they are expanded
// where the shell does not, so "units\goblin\*.flc" means the same on both.
#pragma once

#include <string>
#include <vector>

namespace orlanvex {

// The files that pattern names, sorted by name, each with the pattern's
// folder part in front; the pattern itself when it holds no * or ?, or when
// nothing matches (so that it is reported as the file it names). Folders
// never match. On POSIX the pattern itself, always.
std::vector<std::string> ExpandFilePattern(const std::string& pattern);

}  // namespace orlanvex
