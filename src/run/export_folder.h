// The export folder's rules: how a run turns the export name into the
// folder it writes, where in it a unit loaded alone writes, and what the
// name is relative to when files are dropped on the program. The window's
// log line and the command line's summary print what these give, so they
// name the folder the files went to.
#pragma once

#include <string>
#include <vector>

namespace orlanvex {

// base_folder ends with kPathSeparator. An absolute name stands alone, any
// other lies in base_folder. "." and ".." are taken out by name, the way a
// Windows path climbs, whether or not the folders climbed out of exist. A
// trailing separator goes ("x/" is the folder "x", its GIF folder "x_GIF"
// beside it); a root keeps its own. An empty name is base_folder itself,
// separator and all, so its GIF folder "_GIF" lies inside it.
std::string ExportFolderPath(const std::string& base_folder, const std::string& export_name);

// Where a unit loaded alone (its folder or INI, in the window or on the
// command line) writes: a folder named as the unit in the export root, as
// each of a pack's units does, so that one unit converted after another
// never lands on the first one's sprites. Loose slot files write into the
// root itself, and so does a unit without a name (a drive's root).
std::string UnitExportFolder(const std::string& export_root, const std::string& unit_name);

// The folder the export name is relative to for files or folders dropped on
// the program, kPathSeparator last: the one holding the first of them, so
// that the sprites are written beside what was dropped rather than into the
// current folder, which Explorer picks (C:\Windows\System32). Empty for a
// bare name, which lies in the current folder.
std::string DroppedBaseFolder(const std::vector<std::string>& dropped);

}  // namespace orlanvex
