// What a console program takes from the system it starts on: its arguments
// and environment as UTF-8, whether a stream is a terminal, and a console
// that shows UTF-8 text. On POSIX all of it is there as it stands; Windows
// hands arguments and environment out as ANSI text unless asked in UTF-16.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace orlanvex {

// The program's arguments, its own name first.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

std::optional<std::string> EnvironmentVariable(const std::string& name);

bool IsTerminal(std::FILE* stream);

// Has standard output and standard error pass every byte as it stands
// (Windows's text mode would make a converter's CR LF into CR CR LF); a
// console gets its text through WriteText (console_output.h), which leaves
// the console's code page and modes as the user had them. Nothing on POSIX.
void PrepareOutputForUtf8();

// True when the program runs in a console made for it alone, which closes
// when it ends: a console program started from Explorer. Never on POSIX,
// where a terminal outlives the programs it runs.
bool ConsoleOfItsOwn();

// Shows prompt and waits until a key is pressed in that console; with
// top_row of 0 or more, the console is scrolled to put that row at its top.
void WaitForKeyPress(const std::string& prompt, int top_row = -1);

// An output that its reader closed (a pipe into "head -1") ends nothing:
// writing to it fails quietly instead of raising SIGPIPE, so the program
// finishes its work and cleans up. Programs it starts get the default back.
void KeepRunningWhenOutputCloses();

}  // namespace orlanvex
