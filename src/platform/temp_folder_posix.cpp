#include <stdlib.h>

#include <cerrno>

#include "platform/cannot_text.h"
#include "platform/console_program.h"
#include "platform/error.h"
#include "platform/error_text.h"
#include "platform/temp_folder.h"

namespace orlanvex {

namespace {

constexpr const char* kTempVariable = "TMPDIR";
constexpr const char* kDefaultTemp = "/tmp";

// TMPDIR as the user set it; unset or empty means the system's /tmp, as
// for every other program.
std::string TempBase() {
  const std::optional<std::string> set = EnvironmentVariable(kTempVariable);
  return set && !set->empty() ? *set : kDefaultTemp;
}

}  // namespace

std::string MakePrivateTempFolder(const std::string& name_prefix) {
  const std::string base = TempBase();
  const bool separator_given = base.back() == '/';
  std::string pattern = base + (separator_given ? "" : "/") + name_prefix + "XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    const std::string from = base == kDefaultTemp ? "" : std::string(" (") + kTempVariable + ")";
    throw Error(CannotText(Cannot::kCreateTempFolderIn, base + from, ErrorText(errno)));
  }
  return pattern;
}

}  // namespace orlanvex
