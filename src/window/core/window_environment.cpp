#include "window/core/window_environment.h"

#include "platform/file_system.h"

namespace orlanvex {

namespace {

std::string WithSeparator(std::string folder) {
  if (folder.empty() || folder.back() != kPathSeparator) folder += kPathSeparator;
  return folder;
}

}  // namespace

WindowEnvironment MakeWindowEnvironment(const std::string& program_folder, const std::string& home,
                                        const char* search_path) {
  WindowEnvironment env;
  env.run.program_folder = program_folder;
  env.run.converter_folder = program_folder;
  env.run.search_path = search_path != nullptr ? search_path : "";
  // The export folder is the user's work, to be found and picked up, so it
  // goes to the home folder itself. An installed program writes nothing
  // beside itself even when it could, run as root. A home that is not there
  // is no place to go: a home is the system's to make, not ours.
  env.system_program_folder = IsSystemProgramFolder(program_folder);
  if ((env.system_program_folder || !FolderWritable(program_folder)) && DirectoryExists(home)) {
    env.run.program_folder = WithSeparator(home);
    env.folders_moved = true;
  }
  return env;
}

std::string FoldersMovedLogLine(const WindowEnvironment& env) {
  const std::string& home = env.run.program_folder;
  const char* english = env.system_program_folder ? "a system folder" : "read-only";
  const char* czech = env.system_program_folder ? "systémový" : "jen pro čtení";
  return std::string("Program folder is ") + english + ": export folders go to " + home +
         " | Adresář programu je " + czech + ": exportní adresáře jdou do " + home;
}

}  // namespace orlanvex
