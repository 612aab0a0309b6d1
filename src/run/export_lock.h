// The export root held by one run at a time: made and proved writable, never
// through a link, locked by an OS lock that dies with the run, and put right
// where a killed run left a unit part way, all before the run writes a file.
#pragma once

#include <string>

#include "platform/folder_lock.h"

namespace orlanvex {

// "Cannot write into folder | Nelze zapisovat do adresáře <root>: another
// Orlanvex run is writing here | ...":
// why a second run into the same export ends at once, having written nothing.
std::string ExportHeldText(const std::string& export_root);

class ExportLock {
 public:
  // Raises Error naming the root: one that cannot be made or written, is a
  // link, is held by another run (ExportHeldText), or holds what a killed
  // run left and cannot be put right.
  explicit ExportLock(const std::string& export_root);

 private:
  FolderLock lock_;
};

}  // namespace orlanvex
