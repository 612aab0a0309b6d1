#include "platform/program_install.h"

namespace orlanvex {

// The package is built for Debian, whose users install with apt.
std::optional<std::string> PackageInstallCommand(const std::string& package) {
  return "apt install " + package;
}

}  // namespace orlanvex
