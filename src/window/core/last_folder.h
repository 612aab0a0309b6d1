// LastFolder: the folder the file dialog last picked from, remembered across
// starts in one small file of the user's settings folder, and the one log
// line saying it cannot be.
#pragma once

#include <optional>
#include <string>

#include "platform/settings_file.h"

namespace orlanvex {

class LastFolder {
 public:
  // file: where the folder is kept; an empty path keeps nothing.
  explicit LastFolder(SettingsFile file) : file_(std::move(file)) {}

  // The folder remembered, or empty when none is or it is gone.
  std::string Get() const;
  // Remembers the folder of chosen_file. A failure costs only the
  // convenience, so it raises nothing; the first one gives the log line that
  // says the folder is not kept and why, later ones nothing.
  std::optional<std::string> RememberFolderOf(const std::string& chosen_file);

 private:
  std::optional<std::string> Keep(const std::string& folder) const;

  SettingsFile file_;
  bool refusal_told_ = false;
};

// The file LastFolder keeps in: under XDG_CONFIG_HOME (or ~/.config) on
// Linux, under APPDATA on Windows.
SettingsFile DefaultLastFolderFile();

// "The last folder is not kept: <reason> | ...", for the log.
std::string LastFolderNotKeptLine(const std::string& reason);

}  // namespace orlanvex
