// The window's run environment for a test: one program folder for the
// export folder's base and the converter beside the program, the converter
// chosen, and the PATH-style folders looked in after it. For the tests of
// both window views, which link the window's core.
#pragma once

#include <string>

#include "window/core/window_environment.h"

namespace orlanvex::test {

inline WindowEnvironment ProgramFolderEnvironment(const std::string& program_folder,
                                                  ConverterKind converter,
                                                  const std::string& search_path = "") {
  WindowEnvironment env;
  env.run.program_folder = program_folder;
  env.run.converter_folder = program_folder;
  env.run.converter = converter;
  env.run.search_path = search_path;
  return env;
}

}  // namespace orlanvex::test
