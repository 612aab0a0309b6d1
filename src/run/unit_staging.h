// A unit's files written aside: while a pack's unit converts, its sprites and
// GIF copies go into a folder of their own inside its export folder, and
// become the unit's only once it is over, so that a run stopped part way, or
// a unit that fails, leaves the unit's export folder as it found it.
#pragma once

#include <string>

namespace orlanvex {

// Where the unit exporting to export_dir writes while it converts.
std::string StagingFolderOf(const std::string& export_dir);

// Makes the staging folder, empty; raises Error naming it when it cannot be.
void PrepareStaging(const std::string& export_dir);

// Moves every file written aside into export_dir and its GIF copies into
// the GIF folder beside it, replacing files of their names, then removes
// the staging folders; raises Error naming the file that could not be moved.
void CommitStaging(const std::string& export_dir);

// Removes the staging folders with whatever they hold.
void DiscardStaging(const std::string& export_dir);

// text with every path into the staging folders named as it will be once
// they are committed, so that messages name the files the user will look for.
std::string UnstagedText(std::string text, const std::string& export_dir);

}  // namespace orlanvex
