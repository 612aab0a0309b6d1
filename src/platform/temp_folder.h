// A new folder of our own in the system's temporary folder, made under a
// unique name so that no other program shares it (mkdtemp on POSIX).
#pragma once

#include <string>

namespace orlanvex {

// The folder's path without a trailing separator; raises Error naming the
// temporary folder and the reason when none can be made. On POSIX the
// temporary folder is TMPDIR, or /tmp when that is unset or empty.
std::string MakePrivateTempFolder(const std::string& name_prefix);

}  // namespace orlanvex
