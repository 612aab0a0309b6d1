// The names of the run's own folders among a unit's: where a unit is written
// while it converts and where its earlier folder waits while the new one
// moves in. Every one begins with kReservedPrefix, which no unit's path may
// hold, so the next run can tell them from the user's files and put right
// what a killed run left.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orlanvex {

inline constexpr std::string_view kReservedPrefix = "~orlanvex-";

// A unit written into its own folder (the export root's unit) stages inside it.
inline constexpr std::string_view kInnerStagingName = "~orlanvex-new";
// A unit below the root stages beside its folder, under its name after this,
// and its earlier folder is set aside under its name after kAsidePrefix.
inline constexpr std::string_view kStagingPrefix = "~orlanvex-new~";
inline constexpr std::string_view kAsidePrefix = "~orlanvex-old~";
// Inside a staging folder committed file by file: the names to remove once
// the files are in (--clean's), present from the first move to the last.
inline constexpr std::string_view kCommitMarkerName = "~orlanvex-commit";
// Inside a staging folder committed file by file: the earlier files, while
// their new ones move in.
inline constexpr std::string_view kReplacedName = "~orlanvex-replaced";
// Inside the staging folder of a unit that moves in file by file: the names
// of finished files moved into the unit's folder ahead of the rest, one list
// (this prefix and the batch's first name) written before each batch moves.
inline constexpr std::string_view kAheadListPrefix = "~orlanvex-ahead~";
// A file of such a name is a write probe (file_system.h), which a run killed
// in the moment it stood left behind.
// What earlier versions staged under, inside the unit's folder.
inline constexpr std::string_view kLegacyStagingName = "~orlanvex-unfinished";

inline bool IsReservedName(std::string_view name) {
  return name.starts_with(kReservedPrefix);
}

}  // namespace orlanvex
