// The file arguments of the command line with their * and ? expanded where
// the shell has not done it (Windows); option values are left as given.
#pragma once

#include <string>
#include <vector>

namespace orlanvex::cli {

// arguments[0] is the program. An argument that does not start with "-" and
// is not the value of the option before it is a file argument.
std::vector<std::string> WithFilePatternsExpanded(const std::vector<std::string>& arguments);

}  // namespace orlanvex::cli
