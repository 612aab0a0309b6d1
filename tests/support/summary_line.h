// The closing line orlanvex-cli ends a run with, as the tests expect it.
#pragma once

#include <string>

namespace orlanvex::test {

inline std::string SummaryLine(int sprites, const std::string& folder) {
  const std::string count = std::to_string(sprites);
  return "Sprites written: " + count + " in " + folder + " | Zapsané sprity: " + count + " v " +
         folder + "\n";
}

}  // namespace orlanvex::test
