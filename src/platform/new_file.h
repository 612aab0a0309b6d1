// Files the run makes new, and the checks that keep its writes to its own
// files: a file is created exclusive and never through a link, so that
// nothing standing at its name beforehand (a link to elsewhere above all) is
// written through or replaced; a name of the run's own beside a target is one
// no other program or run picks; and a link on the way to a folder the run
// writes into is seen for what it is.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace orlanvex {

struct NewFileOutcome {
  bool created = false;   // false: nothing was made, error says why
  std::error_code error;  // a write that failed after creation removes the file again
};

// Creates path, which must not exist in any form (a link to nothing
// included), and writes bytes to it in one go (POSIX O_CREAT | O_EXCL |
// O_NOFOLLOW, Windows CREATE_NEW); the file is not inherited by programs
// the process starts.
NewFileOutcome CreateNewFile(const std::string& path, std::string_view bytes);

// The same, raising Error "Cannot create file | Nelze vytvořit soubor
// <path>: <reason>" or the same for writing (CannotText).
void WriteNewFile(const std::string& path, std::string_view bytes);

// stem followed by a dot and sixteen random hex digits: a name beside a
// target that no other run, thread or program picks.
std::string UniqueName(const std::string& stem);

// A symbolic link, or on Windows any reparse point (a junction, a mount
// point), standing at path itself: the last part is not followed.
bool IsLink(const std::string& path);

// Gives the file existing a second name, link, on the same volume.
std::error_code HardLinkFile(const std::string& existing, const std::string& link);

// Gives the folder from the name to, which must not exist: an empty folder
// standing there is not replaced, as POSIX rename would.
std::error_code MoveFolderToNewName(const std::string& from, const std::string& to);

// Removes path and everything below it, never through a link: a link (or a
// junction) met on the way goes as a name, and what it leads to stays.
void RemoveTree(const std::string& path);

}  // namespace orlanvex
