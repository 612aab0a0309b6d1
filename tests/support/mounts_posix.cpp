/*
 * Runs the system's mount and umount programs for the lifetime of an object: constructors mount,
 * destructors undo only what succeeded. A mount that fails is not reported here; callers ask
 * Mounted() or Refusal().
 */
#include "support/mounts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/error_text.h"
#include "platform/file_system.h"
#include "support/run_program.h"

namespace orlanvex::test {

namespace {

bool Mount(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {"/bin/mount"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // The root check comes first, so other users never start the program.
  return geteuid() == 0 && RunProgram(argv).exit_code == 0;
}

void Unmount(const std::string& folder) {
  RunProgram({"/bin/umount", folder});
}

}  // namespace

SmallDisk::SmallDisk(const std::string& folder, const std::string& size) : folder_(folder) {
  std::filesystem::create_directories(ToFsPath(folder));
  mounted_ = Mount({"-t", "tmpfs", "-o", "size=" + size, "tmpfs", folder});
}

SmallDisk::~SmallDisk() {
  if (mounted_) Unmount(folder_);
}

void SmallDisk::FillUpTo(int pages_left) {
  struct statvfs info {};
  ASSERT_EQ(statvfs(folder_.c_str(), &info), 0);
  // Both figures are in bytes: with 100 free blocks of 4096 and pages_left 2, the filler takes 98
  // * 4096 = 401408.
  const std::uintmax_t free_bytes = info.f_bavail * info.f_frsize;
  const std::uintmax_t keep = static_cast<std::uintmax_t>(pages_left) * info.f_frsize;
  ASSERT_GT(free_bytes, keep);
  WriteWholeFile(folder_ + "/filler", std::string(free_bytes - keep, 'f'));
}

// A bind mount starts out writable whatever its options say; only a remount
// makes it read-only.
ReadOnlyFolder::ReadOnlyFolder(const std::string& folder) : folder_(folder) {
  if (Mount({"--bind", folder, folder})) {
    mounted_ = true;
    if (Mount({"-o", "remount,bind,ro", folder})) return;
    // The bind is still writable here, so it is taken off before falling back to permissions.
    Unmount(folder);
    mounted_ = false;
  }
  struct stat info {};
  if (stat(folder.c_str(), &info) == 0) {
    mode_ = info.st_mode & 07777;
    // Clears the write bits for owner, group and others: 0755 becomes 0555.
    chmod(folder.c_str(), mode_ & ~mode_t{0222});
  }
}

ReadOnlyFolder::~ReadOnlyFolder() {
  // A mode_ of 0 means stat failed and there is nothing to give back.
  if (mounted_) {
    Unmount(folder_);
  } else if (mode_ != 0) {
    chmod(folder_.c_str(), mode_);
  }
}

std::string ReadOnlyFolder::Refusal() const {
  if (access(folder_.c_str(), W_OK) == 0) return "";
  // errno is read straight after access, before another call can change it.
  return ErrorText(errno);
}

}  // namespace orlanvex::test
