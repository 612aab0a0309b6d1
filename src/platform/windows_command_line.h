// The Windows command line for a program and its argument list: Windows hands
// a program one string, which its C runtime splits again, so each argument
// is quoted such that the split gives it back unchanged. Pure text, built and
// tested on every platform.
#pragma once

#include <string>
#include <vector>

namespace orlanvex {

// One argument as the C runtime's splitting reads it back: in double quotes
// when it names a file (holds a path separator), is empty, or holds a space,
// a tab, a line break or a double quote; otherwise unchanged. Inside quotes a
// double quote is escaped with a backslash, and the backslashes before it or
// before the closing quote are doubled.
std::string QuoteWindowsArgument(const std::string& argument);

// The program path in double quotes (it may hold spaces and never holds a
// double quote), then each argument after one space.
std::string WindowsCommandLine(const std::string& program,
                               const std::vector<std::string>& arguments);

}  // namespace orlanvex
