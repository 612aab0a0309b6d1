// File arguments with wildcards. A POSIX shell expands "samples/*.flc" before
// the program starts; Windows hands the pattern over as it was typed, so the
// program expands it itself.
#pragma once

#include <string>
#include <vector>

namespace orlanvex {

// arguments with every argument after the program's name that is no option
// (no leading '-') and has a '*' or '?' in its last part replaced by the
// files it matches, in name order, each with the folder part as typed. A
// pattern that matches nothing stays as it is, so that the error about it
// names it. On POSIX the arguments come back unchanged.
std::vector<std::string> ExpandWildcards(std::vector<std::string> arguments);

}  // namespace orlanvex
