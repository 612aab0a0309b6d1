#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/error_text.h"
#include "platform/folder_lock.h"

namespace orlanvex {

// flock on the folder's own descriptor: it belongs to this open, not to the
// process's every descriptor of the folder (as fcntl's locks do), and
// O_CLOEXEC keeps a converter the run starts from inheriting it.
FolderLock::FolderLock(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw Error(ErrorText(errno));
  int locked = 0;
  do {
    locked = flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int reason = errno;
    close(fd);
    if (reason == EWOULDBLOCK) throw FolderHeld(ErrorText(reason));
    throw Error(ErrorText(reason));
  }
  handle_ = fd;
}

FolderLock::~FolderLock() {
  close(static_cast<int>(handle_));
}

}  // namespace orlanvex
