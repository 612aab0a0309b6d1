// Where the program keeps a small setting of the user's between starts: the
// platform's own place for per-user settings, below a folder the environment
// names and the user owns.
#pragma once

#include <optional>
#include <string>

namespace orlanvex {

// A setting's file and the folder it must be kept below. The base is the
// user's (their home or settings folder) and must already exist: the program
// makes the folders below it, never the base itself. An empty path with no
// reason keeps the setting nowhere, and says nothing of it.
struct SettingsFile {
  std::string path;      // the file; empty when the environment names no base
  std::string base;      // the folder path lies below
  std::string variable;  // the environment variable that named base: "HOME"
  std::string unnamed;   // why the environment names no base, when path is empty
};

// The file for the setting `stem`: %APPDATA%\Orlanvex\<stem>.txt on Windows,
// $XDG_CONFIG_HOME/orlanvex/<stem> (an absolute XDG_CONFIG_HOME only, as the
// XDG rules ask) or $HOME/.config/orlanvex/<stem> elsewhere.
SettingsFile UserSettingsFile(const std::string& stem);

// Why file cannot be kept before anything is written, in both languages:
// the environment names no base ("APPDATA is not set | …"), or the base is
// missing or no folder ("HOME /home/x does not exist | …"); nothing when it
// can be tried, and nothing for a setting kept nowhere on purpose.
std::optional<std::string> SettingsBaseRefusal(const SettingsFile& file);

// Writes text as file whole, making the folders below its base (never the
// base itself); why it could not, or nothing, as for SettingsBaseRefusal.
std::optional<std::string> WriteSettingsFile(const SettingsFile& file, const std::string& text);

}  // namespace orlanvex
