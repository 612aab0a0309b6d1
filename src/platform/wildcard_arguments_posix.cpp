#include "platform/wildcard_arguments.h"

namespace orlanvex {

// The shell has expanded them; a pattern that reached the program was quoted.
std::vector<std::string> ExpandWildcards(std::vector<std::string> arguments) {
  return arguments;
}

}  // namespace orlanvex
