// The export folder's one rule: how a run turns the export name into the
// folder it writes. The window's log line and the command line's summary
// print what this gives, so they name the folder the files went to.
#pragma once

#include <string>

namespace orlanvex {

// base_folder ends with kPathSeparator. An absolute name stands alone, any
// other lies in base_folder. "." and ".." are taken out by name, the way a
// Windows path climbs, whether or not the folders climbed out of exist. A
// trailing separator goes ("x/" is the folder "x", its GIF folder "x_GIF"
// beside it); a root keeps its own. An empty name is base_folder itself,
// separator and all, so its GIF folder "_GIF" lies inside it.
std::string ExportFolderPath(const std::string& base_folder, const std::string& export_name);

}  // namespace orlanvex
