// Mounts a test makes for itself and takes down when it ends: a small tmpfs
// that can be filled up, and a read-only view of a folder. Mounting needs
// root with CAP_SYS_ADMIN, as CI runs; POSIX only.
#pragma once

#include <sys/types.h>

#include <string>

namespace orlanvex::test {

// A small tmpfs of our own on folder (made when missing); root only.
class SmallDisk {
 public:
  SmallDisk(const std::string& folder, const std::string& size);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool Mounted() const { return mounted_; }
  // Fills the disk up to pages_left free pages.
  void FillUpTo(int pages_left);

 private:
  std::string folder_;
  bool mounted_ = false;
};

// Keeps an existing folder from being written into while it lives, root
// included: a read-only bind mount of the folder on itself. Where mounting is
// not allowed it takes the write permission away instead, which stops
// everyone but root; Refusal() then tells whether that binds.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::string& folder);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  // The system's reason a write into the folder fails now ("Read-only file
  // system", "Permission denied | Přístup odepřen"); empty when a write would succeed.
  std::string Refusal() const;

 private:
  std::string folder_;
  bool mounted_ = false;
  mode_t mode_ = 0;  // the permissions to give back when they were taken
};

}  // namespace orlanvex::test
