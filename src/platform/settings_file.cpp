/*
 * Checks whether a setting's file can be kept and writes it, handing back the reason for a refusal
 * as text and nothing on success. The writer runs the base check first, so a missing base is
 * refused before any folder is made.
 */
#include "platform/settings_file.h"

#include "platform/error.h"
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

std::optional<std::string> WriteSettingsFile(const SettingsFile& file, const std::string& text) {
  if (const std::optional<std::string> refusal = SettingsBaseRefusal(file)) return refusal;
  // An empty path that was not refused is a setting kept nowhere, which counts as success.
  if (file.path.empty()) return std::nullopt;
  try {
    PrepareWritableFolder(FromFsPath(ToFsPath(file.path).parent_path()));
    WriteWholeFile(file.path, text);
  } catch (const Error& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace orlanvex
