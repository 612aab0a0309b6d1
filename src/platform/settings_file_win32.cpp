/*
 * Places a setting's file below the folder APPDATA names, or gives an empty path and the reason
 * when it is unset or empty.
 */
#include "platform/settings_file.h"

#include "platform/console_program.h"

namespace orlanvex {

SettingsFile UserSettingsFile(const std::string& stem) {
  const auto appdata = EnvironmentVariable("APPDATA");
  if (!appdata || appdata->empty())
    return {{}, {}, {}, "APPDATA is not set | APPDATA není nastavena"};
  return {*appdata + "\\Orlanvex\\" + stem + ".txt", *appdata, "APPDATA", {}};
}

}  // namespace orlanvex
