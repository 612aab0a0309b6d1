// Finding programs: what makes a file a program this system can start, and
// how a PATH-style search list and a program's file name are spelt here.
#pragma once

#include <string>
#include <string_view>

namespace orlanvex {

#ifdef _WIN32
inline constexpr char kSearchPathSeparator = ';';
inline constexpr std::string_view kExecutableSuffix = ".exe";
#else
inline constexpr char kSearchPathSeparator = ':';
inline constexpr std::string_view kExecutableSuffix = "";
#endif

// A regular file that we may execute: on POSIX its execute permission
// counts, on Windows its name already made it a program.
bool IsExecutableFile(const std::string& path);

}  // namespace orlanvex
