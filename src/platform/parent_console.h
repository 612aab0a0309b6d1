// A window program's answer on the console it was started from: `orlanvex
// --help` typed in a terminal or in cmd.exe prints there rather than in a
// box. On Windows a window program has no console of its own; it borrows
// the one of the program that started it.
#pragma once

#include <string>

namespace orlanvex {

// Writes text (UTF-8) to standard output, or, where that leads nowhere, to
// the starting program's console. False when there is neither.
bool WriteToStartingConsole(const std::string& text);

}  // namespace orlanvex
