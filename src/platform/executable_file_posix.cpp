/*
 * Tests for a regular file first, because X_OK also holds for searchable folders.
 */
#include <unistd.h>

#include "platform/executable_file.h"
#include "platform/file_system.h"

namespace orlanvex {

bool IsExecutableFile(const std::string& path) {
  return FileExists(path) && access(path.c_str(), X_OK) == 0;
}

}  // namespace orlanvex
