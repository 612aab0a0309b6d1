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

}  // namespace orlanvex
