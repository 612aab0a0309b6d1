/*
 * Ties a temporary folder to an object's lifetime: made in the constructor, deleted in the
 * destructor.
 */
#include "platform/temp_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/file_system.h"

namespace orlanvex {

PrivateTempFolder::PrivateTempFolder(const std::string& name_prefix)
    : path_(MakePrivateTempFolder(name_prefix)) {}

PrivateTempFolder::~PrivateTempFolder() {
  std::error_code ec;
  // Failure goes into ec, since an exception leaving a destructor would end the program.
  std::filesystem::remove_all(ToFsPath(path_), ec);
}

std::string PrivateTempFolder::Folder() const {
  return path_ + kPathSeparator;
}

}  // namespace orlanvex
