#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/temp_folder.h"

namespace orlanvex {

std::string MakePrivateTempFolder(const std::string& name_prefix) {
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  std::string pattern = FromFsPath(temp / (name_prefix + "XXXXXX"));
  if (ec || mkdtemp(pattern.data()) == nullptr) {
    throw Error(pattern + ": cannot create the temporary folder: " +
                (ec ? ec.message() : std::strerror(errno)));
  }
  return pattern;
}

}  // namespace orlanvex
