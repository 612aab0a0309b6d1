// A new folder of our own in the system's temporary folder, made under a
// unique name so that no other program shares it (mkdtemp on POSIX), and
// the folder held for the length of one run.
#pragma once

#include <string>

namespace orlanvex {

// The folder's path without a trailing separator; raises Error naming the
// temporary folder and the reason when none can be made. On POSIX the
// temporary folder is TMPDIR, or /tmp when that is unset or empty.
std::string MakePrivateTempFolder(const std::string& name_prefix);

// A private temporary folder, removed with whatever is left in it.
class PrivateTempFolder {
 public:
  // Raises as MakePrivateTempFolder does.
  explicit PrivateTempFolder(const std::string& name_prefix);
  ~PrivateTempFolder();
  PrivateTempFolder(const PrivateTempFolder&) = delete;
  PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

  // The folder, ending with kPathSeparator.
  std::string Folder() const;

 private:
  std::string path_;
};

}  // namespace orlanvex
