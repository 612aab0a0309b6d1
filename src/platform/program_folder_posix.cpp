/*
 * Finds the running program's folder through /proc/self/exe and tells whether a folder lies under
 * /usr.
 */
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>

#include "platform/file_system.h"

namespace orlanvex {

std::string ProgramFolder() {
  std::string buffer(PATH_MAX, '\0');
  // readlink writes no terminator; its result is the length the buffer is cut to.
  const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return std::string{'.', kPathSeparator};
  buffer.resize(static_cast<std::size_t>(n));
  return buffer.substr(0, buffer.rfind(kPathSeparator) + 1);
}

bool IsSystemProgramFolder(const std::string& folder) {
  const std::filesystem::path path = ToFsPath(folder).lexically_normal();
  const std::filesystem::path system = "/usr";
  // Compared component by component, so /usr/bin matches and /usrlocal does not.
  return std::mismatch(system.begin(), system.end(), path.begin(), path.end()).first ==
         system.end();
}

}  // namespace orlanvex
