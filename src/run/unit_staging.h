// A unit's files written aside: while a unit converts, its sprites, GIF
// copies and liste.txt go into a staging folder of their own, and become the
// unit's only once it is over, whole or not at all. Each sprite is written
// once, new, under its final name; the unit then moves into place by
// renaming folders where it can (a unit folder that is new: one rename; an
// earlier one: set aside whole, the staging folder renamed in, the earlier
// one removed), and file by file only where it must (the export root's own
// unit, a unit folder holding folders of its own). A run killed at any
// moment leaves each unit wholly old or wholly new once the next run into the
// export has been through RecoverExport.
#pragma once

#include <string>
#include <vector>

namespace orlanvex {

class UnitStaging {
 public:
  // export_dir is export_root itself or a folder below it.
  UnitStaging(std::string export_root, std::string export_dir);

  // Makes the staging folder, new and empty, with the folders missing on the
  // way to it. Raises Error naming the folder when it cannot be, or when a
  // link lies between the export root and the unit's folder (nothing the run
  // writes, replaces or removes is reached through one), or when the unit's
  // path holds a name of the run's own folders.
  void Prepare();

  // Where the unit's files are written while it converts.
  const std::string& Folder() const { return folder_; }

  // Whether the unit moves in file by file (the export root's own unit), so
  // that its finished files may go in ahead of the rest (MoveInAhead).
  bool MovesFileByFile() const { return inner_; }

  // Moves names, files of the staging folder that are done, into the unit's
  // folder ahead of its commit, each earlier file of the same name set aside
  // first; their names are written down in the staging folder before the
  // first moves. Until Commit has begun, Discard, or after a kill the next
  // run's RecoverExport, takes them out again and puts the earlier files
  // back, so that the unit is still wholly old or wholly new. Raises Error
  // naming the file where a move fails, with this call's moves undone. Calls
  // for different names may run on different threads at once.
  void MoveInAhead(const std::vector<std::string>& names) const;

  // Moves the unit into place and removes the names of the unit's folder in
  // removed (--clean's stale sprites) with it. Where a step fails, what went
  // before it is undone and Error names the file or folder. The GIF copies
  // then go beside it, each that can: a missing copy fails no unit.
  void Commit(const std::vector<std::string>& removed);

  // Takes out what MoveInAhead moved in and puts the earlier files back, then
  // removes what was written aside, and the folders Prepare made on the way
  // when they are empty, so that a unit never reached leaves no folder.
  void Discard();

  // text with every path into the staging folders named as it will be once
  // they are committed, so that messages name the files the user will look for.
  std::string Unstaged(std::string text) const;

 private:
  bool SwapFolders(const std::vector<std::string>& removed);
  void CommitFileByFile(const std::vector<std::string>& removed);
  void CommitGifCopies();

  std::string root_, export_dir_, folder_, aside_;
  bool inner_;                     // staged inside the unit's own folder
  std::vector<std::string> made_;  // folders Prepare made, outermost first
};

// Raises Error "Cannot write into folder | ... <folder>: it is a link, ..." when
// folder is a link (or a junction): the run writes nowhere a link leads.
void RefuseLinkedFolder(const std::string& folder);

// Puts right, before a run writes anything, what a run killed part way left
// anywhere under export_root: a unit caught moving into place is moved in
// whole, and staging folders of units that had not begun to move are
// removed, so that an earlier sprite never ships beside a new liste.txt.
// Links are not followed. Raises Error naming what could not be put right.
void RecoverExport(const std::string& export_root);

}  // namespace orlanvex
