// WindowSettings: what the window keeps of itself between starts, beside the
// file dialog's last folder: its size, the export box's value and the
// "Remove stale sprites" box, in one small file of the user's settings
// folder as "name=value" lines.
#pragma once

#include <optional>
#include <string>

#include "platform/settings_file.h"
#include "window/core/form_layout.h"
#include "window/core/form_texts.h"

namespace orlanvex {

struct WindowSettings {
  ClientSize size;  // the client area, never under the design's
  std::string export_name = kDefaultExportName;
  bool remove_stale = false;

  bool operator==(const WindowSettings&) const = default;
};

// What file keeps; the defaults for whatever is missing, unreadable or out
// of range (a file from another version, a hand edit), and for an empty path.
WindowSettings ReadWindowSettings(const SettingsFile& file);

// Keeps settings in file; why it could not, or nothing. Keeps nothing, and
// says nothing, for an empty path with no reason.
std::optional<std::string> KeepWindowSettings(const SettingsFile& file,
                                              const WindowSettings& settings);

// The file the window keeps them in.
SettingsFile DefaultWindowSettingsFile();

// "The window's settings are not kept: <reason> | ...", for the log.
std::string SettingsNotKeptLine(const std::string& reason);

}  // namespace orlanvex
