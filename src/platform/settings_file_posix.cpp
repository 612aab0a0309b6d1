#include "platform/settings_file.h"

#include "platform/console_program.h"

namespace orlanvex {

std::string UserSettingsFile(const std::string& stem) {
  const auto config = EnvironmentVariable("XDG_CONFIG_HOME");
  if (config && !config->empty() && config->front() == '/') {
    return *config + "/orlanvex/" + stem;
  }
  const auto home = EnvironmentVariable("HOME");
  if (!home || home->empty()) return {};
  return *home + "/.config/orlanvex/" + stem;
}

}  // namespace orlanvex
