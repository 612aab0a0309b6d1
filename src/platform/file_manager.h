// Showing a folder in the system's file manager: xdg-open on POSIX, the
// shell's "open" verb on Windows. The folder goes over as one argument,
// never through a shell, so no character in its name is read as a command.
#pragma once

#include <string>

namespace orlanvex {

// Starts the file manager on folder and returns without waiting for it;
// false when it could not be started. On POSIX xdg-open is looked for on
// search_path (a PATH-style list).
bool ShowInFileManager(const std::string& folder, const std::string& search_path);

// What to install for a file manager to be started, in both languages, when
// the opener is not on search_path ("... install the xdg-utils package");
// empty when it is, and always on Windows, whose shell is its own.
std::string MissingFileManager(const std::string& search_path);

}  // namespace orlanvex
