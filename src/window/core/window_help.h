// The window's help: what F1 shows and what `orlanvex --help` prints. The
// usage, what the slots take and which INI keys fill them, and where the
// files go.
#pragma once

#include <string>

namespace orlanvex {

// Lines separated by '\n', English then Czech where it says something.
std::string WindowHelpText();

// "orlanvex 1.3.0", for --version.
std::string WindowVersionText();

}  // namespace orlanvex
