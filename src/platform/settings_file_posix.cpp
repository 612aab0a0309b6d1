#include "platform/settings_file.h"

#include "platform/console_program.h"

namespace orlanvex {

// An XDG_CONFIG_HOME that is set but empty or relative is to be ignored, by
// the base directory rules; HOME is then the base, as when it is unset.
SettingsFile UserSettingsFile(const std::string& stem) {
  const auto config = EnvironmentVariable("XDG_CONFIG_HOME");
  if (config && !config->empty() && config->front() == '/') {
    return {*config + "/orlanvex/" + stem, *config, "XDG_CONFIG_HOME", {}};
  }
  const auto home = EnvironmentVariable("HOME");
  if (!home || home->empty())
    return {
        {},
        {},
        {},
        "neither XDG_CONFIG_HOME nor HOME is set | není nastavena ani XDG_CONFIG_HOME, ani HOME"};
  return {*home + "/.config/orlanvex/" + stem, *home, "HOME", {}};
}

}  // namespace orlanvex
