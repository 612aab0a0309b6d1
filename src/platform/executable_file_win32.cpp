/*
 * Accepts any regular file without looking at its suffix; folders give false.
 */
#include "platform/executable_file.h"
#include "platform/file_system.h"

namespace orlanvex {

bool IsExecutableFile(const std::string& path) {
  return FileExists(path);
}

}  // namespace orlanvex
