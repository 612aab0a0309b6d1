// One writer per folder: an OS lock on the folder itself, held while a run
// writes into it. The system drops it with the process that holds it, so a
// killed run leaves nothing behind that keeps the next one out, and the lock
// makes no file of its own in the folder.
#pragma once

#include <cstdint>
#include <string>

#include "platform/error.h"

namespace orlanvex {

// Another process holds the folder's lock; what() is the system's reason.
class FolderHeld : public Error {
 public:
  using Error::Error;
};

class FolderLock {
 public:
  // Takes the lock on an existing folder at once or not at all: raises
  // FolderHeld when another process holds it, Error (the system's reason)
  // when the folder cannot be opened.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  std::intptr_t handle_;
};

}  // namespace orlanvex
