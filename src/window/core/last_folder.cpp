#include "window/core/last_folder.h"

#include <fstream>

#include "platform/file_system.h"

namespace orlanvex {

namespace {

// A path is short; anything longer is not ours.
constexpr std::size_t kLongestStoredFolder = 32768;

std::string FolderOf(const std::string& path) {
  return FromFsPath(ToFsPath(path).parent_path());
}

}  // namespace

std::string LastFolder::Get() const {
  if (file_.path.empty()) return {};
  std::ifstream in(ToFsPath(file_.path), std::ios::binary);
  if (!in) return {};
  std::string folder;
  folder.reserve(256);
  for (char c; folder.size() <= kLongestStoredFolder && in.get(c);) folder += c;
  if (folder.size() > kLongestStoredFolder) return {};
  return DirectoryExists(folder) ? folder : std::string();
}

std::optional<std::string> LastFolder::RememberFolderOf(const std::string& chosen_file) {
  const std::string folder = FolderOf(chosen_file);
  if (folder.empty()) return std::nullopt;
  const std::optional<std::string> refusal = Keep(folder);
  if (!refusal || refusal_told_) return std::nullopt;
  refusal_told_ = true;
  return LastFolderNotKeptLine(*refusal);
}

// Writes folder to the file; why it could not, or nothing. The base is the
// user's home or settings folder: a missing one is never made here (it would
// be a home folder nobody has), only the folders below it.
std::optional<std::string> LastFolder::Keep(const std::string& folder) const {
  return WriteSettingsFile(file_, folder);
}

SettingsFile DefaultLastFolderFile() {
  return UserSettingsFile("last-folder");
}

std::string LastFolderNotKeptLine(const std::string& reason) {
  return "The file dialog's folder is not kept for the next start | Adresář dialogu se pro "
         "příští spuštění nepamatuje: " +
         reason;
}

}  // namespace orlanvex
