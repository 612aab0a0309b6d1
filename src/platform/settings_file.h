// Where the program keeps a small setting of the user's between starts: the
// platform's own place for per-user settings.
#pragma once

#include <string>

namespace orlanvex {

// The file for the setting `stem`: %APPDATA%\Orlanvex\<stem>.txt on Windows,
// $XDG_CONFIG_HOME/orlanvex/<stem> (an absolute XDG_CONFIG_HOME only, as the
// XDG rules ask) or ~/.config/orlanvex/<stem> elsewhere. Empty when the
// environment names no such place; the setting is then not kept.
std::string UserSettingsFile(const std::string& stem);

}  // namespace orlanvex
