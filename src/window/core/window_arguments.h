// The window's own command line: the converter choice (--converter
// auto|builtin|ffmpeg, as orlanvex-cli takes it) and FLIC files to fill
// their slots by name, a unit's INI or folder, or a folder of units for the
// pack table (how "Open with", a drop on the program's icon and the desktop
// entry's %F hand files over).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "convert/converter_kind.h"

namespace orlanvex {

// What the window is asked to do before it opens: only to print its help or
// version (--help, -h, /?; --version), which it then does on the console.
enum class WindowAnswer { kNone, kHelp, kVersion };

struct WindowArguments {
  ConverterKind converter = kDefaultConverter;
  std::vector<std::string> files;  // in the order given
  WindowAnswer answer = WindowAnswer::kNone;
};

// error: what is wrong, for the error box; empty when arguments is set.
struct WindowArgumentsParse {
  std::optional<WindowArguments> arguments;
  std::string error;
};

// arguments: UTF-8, the program's own name left out. "--converter NAME" or
// "--converter=NAME"; "--" ends the options; anything else beginning with
// "--" is an unknown option.
WindowArgumentsParse ParseWindowArguments(const std::vector<std::string>& arguments);

// "Usage | Použití: orlanvex [--converter ...] [FILE.flc | UNIT.ini | FOLDER ...]".
std::string WindowUsage();

}  // namespace orlanvex
