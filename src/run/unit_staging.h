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

// Moves every file written aside into export_dir, replacing files of their
// names, whole or not at all: where one cannot be moved, the moves before it
// are undone, and Error names that file. Then the GIF copies go into the GIF
// folder beside it, each that can, and the staging folders are removed.
void CommitStaging(const std::string& export_dir);

// Removes the staging folders with whatever they hold.
void DiscardStaging(const std::string& export_dir);

// text with every path into the staging folders named as it will be once
// they are committed, so that messages name the files the user will look for.
std::string UnstagedText(std::string text, const std::string& export_dir);

}  // namespace orlanvex
