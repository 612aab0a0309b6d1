/*
 * Ties a folder's life to an object's, converting between path and text at the edges.
 */
#include "support/temp_dir.h"

#include <system_error>

#include "platform/file_system.h"
#include "platform/temp_folder.h"

namespace orlanvex::test {

TempDir::TempDir() : path_(ToFsPath(MakePrivateTempFolder("orlanvex-test-"))) {}

TempDir::~TempDir() {
  std::error_code ec;
  // With ec a failed removal is not thrown, which in a destructor would end the program.
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Folder() const {
  return FromFsPath(path_) + kPathSeparator;
}

}  // namespace orlanvex::test
