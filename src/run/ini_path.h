// The file an INI value names: a path relative to the INI's folder, written
// with backslashes, in whatever letter case the modder typed. Windows, where
// the game runs, ignores the case; so does the lookup here, part by part.
#pragma once

#include <string>
#include <string_view>

namespace orlanvex {

// "C:\...", "C:x.flc", "\\server\...", "\..." or "/...": a path that leaves
// the unit's folders for anywhere on the machine, never to be opened.
bool IsAbsoluteIniPath(std::string_view value);

// The path on disk that value names below folder: each part taken as it is
// when it is there, else the entry of the folder so far that matches it
// letter case aside (the first by name when several do). Once a part is not
// found the rest follows as written, so the path names what is missing.
// ".." climbs as written, without looking at the disk.
std::string LookUpIniPath(const std::string& folder, std::string_view value);

// True when path, relative or not, lies outside root, as written or once
// its links (and root's) are followed.
bool LiesOutside(const std::string& path, const std::string& root);

}  // namespace orlanvex
