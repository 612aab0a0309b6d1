#include "platform/settings_file.h"

#include "platform/console_program.h"

namespace orlanvex {

std::string UserSettingsFile(const std::string& stem) {
  const auto appdata = EnvironmentVariable("APPDATA");
  if (!appdata || appdata->empty()) return {};
  return *appdata + "\\Orlanvex\\" + stem + ".txt";
}

}  // namespace orlanvex
