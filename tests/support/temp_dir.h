// A private temporary folder for one test, removed with everything in it.
#pragma once

#include <filesystem>
#include <string>

namespace orlanvex::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder as text ending with the path separator, as the run composes paths.
  std::string Folder() const;

 private:
  std::filesystem::path path_;
};

}  // namespace orlanvex::test
