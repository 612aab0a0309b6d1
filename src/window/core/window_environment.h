// The environment the window's Convert run works in: the program folder for
// the export folder when it is the user's own and can be written, else the
// user's home; the converter beside the program, then on PATH.
#pragma once

#include <string>

#include "convert/converter_kind.h"
#include "platform/settings_file.h"

namespace orlanvex {

// Where the window's runs work.
struct WindowRunPlaces {
  std::string program_folder;    // ends with kPathSeparator; a relative export name's base
  std::string converter_folder;  // searched first for the converter (the program's own folder)
  std::string search_path;       // PATH-style list searched after converter_folder
  ConverterKind converter = kDefaultConverter;
};

struct WindowEnvironment {
  WindowRunPlaces run;
  // Set when the program folder is a system folder or cannot be written, so
  // the export folder went elsewhere; the window says so in the log once.
  bool folders_moved = false;
  bool system_program_folder = false;
  // Where the file dialog's last folder is kept; an empty path keeps it nowhere.
  SettingsFile last_folder_file;
  // Where the window's size, export name and options are kept; likewise.
  SettingsFile settings_file;
};

// program_folder ends with kPathSeparator; home is the user's home folder.
WindowEnvironment MakeWindowEnvironment(const std::string& program_folder, const std::string& home,
                                        const char* search_path);

// The log line telling where the export folders go instead, and why.
std::string FoldersMovedLogLine(const WindowEnvironment& env);

}  // namespace orlanvex
