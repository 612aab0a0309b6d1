#include "platform/settings_file.h"

#include "platform/file_system.h"

namespace orlanvex {

std::optional<std::string> SettingsBaseRefusal(const SettingsFile& file) {
  if (file.path.empty()) {
    if (file.unnamed.empty()) return std::nullopt;
    return file.unnamed;
  }
  if (DirectoryExists(file.base)) return std::nullopt;
  const std::string named = file.variable + " " + file.base;
  if (FileExists(file.base)) return named + " is not a folder | " + named + " není adresář";
  return named + " does not exist | " + named + " neexistuje";
}

}  // namespace orlanvex
