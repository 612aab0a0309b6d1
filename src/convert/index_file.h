// The index file liste.txt: the run's index lines, ASCII, every line ending
// with CR LF, no byte-order mark, zero bytes when there are no lines.
#pragma once

#include <string>

#include "convert/index_lines.h"

namespace orlanvex {

inline constexpr const char* kIndexFileName = "liste.txt";

// Creates or replaces path by WriteFileOnce (in a run: new, in the unit's
// staging folder); raises Error naming the file when it cannot.
void SaveIndexFile(const std::string& path, const IndexLines& lines);

}  // namespace orlanvex
