/*
 * Creates files, links them and moves folders by direct system calls, returning errno as an
 * error_code instead of throwing. CreateNewFile hands its descriptor to WriteAll, then unlinks the
 * name if writing or closing failed. LastError must run before another call overwrites errno.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/new_file.h"

namespace orlanvex {

namespace {

constexpr mode_t kNewFileMode = 0666;  // the umask takes off what the user keeps from others

std::error_code LastError() {
  return {errno, std::generic_category()};
}

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    // write may take less than offered: 3 bytes of 10 leave 7 for the next turn.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

}  // namespace

NewFileOutcome CreateNewFile(const std::string& path, std::string_view bytes) {
  const int fd =
      open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return {false, LastError()};
  std::error_code error = WriteAll(fd, bytes);
  // close can report a late write error; an earlier one is kept as the cause.
  if (close(fd) != 0 && !error) error = LastError();
  if (error) unlink(path.c_str());
  return {true, error};
}

bool IsLink(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::error_code HardLinkFile(const std::string& existing, const std::string& link) {
  if (::link(existing.c_str(), link.c_str()) == 0) return {};
  return LastError();
}

// RENAME_NOREPLACE decides in one step; a file system without it is asked
// first, which leaves a moment between the two.
std::error_code MoveFolderToNewName(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  // EINVAL may mean the file system lacks the flag, ENOSYS that the kernel lacks the call; others
  // are final.
  if (errno != EINVAL && errno != ENOSYS) return LastError();
  struct stat status {};
  if (lstat(to.c_str(), &status) == 0) return std::make_error_code(std::errc::file_exists);
  if (std::rename(from.c_str(), to.c_str()) == 0) return {};
  return LastError();
}

}  // namespace orlanvex
