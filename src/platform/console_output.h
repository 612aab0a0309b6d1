// ConsoleOutput: how the command line's text reaches standard output and
// standard error, and what a console in view can do for it. A Windows
// console is handed UTF-16, so that every letter shows whatever its code
// page; files, pipes and POSIX terminals get the UTF-8 bytes as they are.
#pragma once

#include <cstdio>
#include <string_view>

namespace orlanvex {

// Writes whole UTF-8 text to stream (stdout or stderr). What stream holds
// buffered goes first, so the order of the text is kept.
void WriteText(std::FILE* stream, std::string_view utf8);

// True when stream is a terminal that acts on escape sequences ("\033[K"):
// a POSIX terminal. Text for any other output, a Windows console included,
// carries none.
bool TakesEscapeSequences(std::FILE* stream);

// The row of standard output's console that its cursor is on; -1 when
// standard output is no console of this kind (always on POSIX).
int ConsoleCursorRow();

// Scrolls standard output's console so that row stands at its top, where
// the console scrolls at all.
void ScrollConsoleTo(int row);

// Makes standard output's console window at least columns wide and rows
// high, as far as the screen has room; nothing where the terminal is the
// user's own (POSIX), whose size is theirs to choose.
void EnlargeConsole(int columns, int rows);

}  // namespace orlanvex
