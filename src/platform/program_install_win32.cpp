/*
 * Answers nullopt for every package, so callers need a case without a command.
 */
#include "platform/program_install.h"

namespace orlanvex {

std::optional<std::string> PackageInstallCommand(const std::string&) {
  return std::nullopt;
}

}  // namespace orlanvex
