/*
 * Chooses the folders for a run: everything uses the program folder, except that temp.gif moves to
 * a folder under the user's home when the program folder can't be written.
 */
#include "app/window/window_environment.h"

#include <QFileInfo>

#include "platform/file_system.h"

namespace orlanvex {

namespace {

// A missing folder, or a path that names a file, counts as not writable.
bool FolderWritable(const std::string& folder) {
  const QFileInfo info(QString::fromStdString(folder));
  return info.isDir() && info.isWritable();
}

// An installed program's folder is often read-only; temp.gif then lives in
// the user's data folder, which is made when missing.
std::string UserTempFolder(const std::string& home) {
  std::string folder = home;
  if (folder.empty() || folder.back() != kPathSeparator) folder += kPathSeparator;
  for (const char* part : {".local", "share", "orlanvex"}) {
    folder += part;
    folder += kPathSeparator;
  }
  ForceDirectories(folder);
  return folder;
}

}  // namespace

WindowEnvironment MakeWindowEnvironment(const std::string& program_folder, const std::string& home,
                                        const char* search_path) {
  WindowEnvironment env;
  env.run.program_folder = program_folder;
  env.run.converter_folder = program_folder;
  env.run.temp_folder = program_folder;
  // A std::string must not be built from a null pointer, so an unset PATH becomes empty.
  env.run.search_path = search_path != nullptr ? search_path : "";
  // Without a home folder there is nowhere to move to: temp.gif stays in the program folder and
  // temp_moved stays false.
  if (!FolderWritable(program_folder) && !home.empty()) {
    env.run.temp_folder = UserTempFolder(home);
    env.temp_moved = true;
  }
  return env;
}

std::string TempMovedLogLine(const std::string& temp_folder) {
  return "Program folder is read-only, temp.gif goes to " + temp_folder +
         " | Adresář programu je jen pro čtení, temp.gif jde do " + temp_folder;
}

}  // namespace orlanvex
