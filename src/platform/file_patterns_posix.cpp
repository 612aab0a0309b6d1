#include "platform/file_patterns.h"

namespace orlanvex {

// The shell has expanded the arguments already; what is left is meant literally.
std::vector<std::string> ExpandFilePattern(const std::string& pattern) {
  return {pattern};
}

}  // namespace orlanvex
