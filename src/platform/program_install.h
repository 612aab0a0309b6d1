// How a user of this system gets a program the tool starts but does not
// ship: from the system's packages, or by copying it in by hand.
#pragma once

#include <optional>
#include <string>

namespace orlanvex {

// The command that installs the system package `package` ("apt install
// ffmpeg" on Debian), or nothing where programs come by hand (Windows).
std::optional<std::string> PackageInstallCommand(const std::string& package);

}  // namespace orlanvex
