#include "window/core/last_folder.h"

#include <fstream>

#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/settings_file.h"

namespace orlanvex {

namespace {

// A path is short; anything longer is not ours.
constexpr std::size_t kLongestStoredFolder = 32768;

}  // namespace

std::string LastFolder::Get() const {
  if (file_.empty()) return {};
  std::ifstream in(ToFsPath(file_), std::ios::binary);
  if (!in) return {};
  std::string folder;
  folder.reserve(256);
  for (char c; folder.size() <= kLongestStoredFolder && in.get(c);) folder += c;
  if (folder.size() > kLongestStoredFolder) return {};
  return DirectoryExists(folder) ? folder : std::string();
}

void LastFolder::RememberFolderOf(const std::string& chosen_file) const {
  if (file_.empty()) return;
  const std::string folder = FromFsPath(ToFsPath(chosen_file).parent_path());
  if (folder.empty()) return;
  try {
    ForceDirectories(FromFsPath(ToFsPath(file_).parent_path()));
    WriteWholeFile(file_, folder);
  } catch (const Error&) {
  }
}

std::string DefaultLastFolderFile() {
  return UserSettingsFile("last-folder");
}

}  // namespace orlanvex
