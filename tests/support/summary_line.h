// The closing lines orlanvex-cli and the window end a run with, as the tests
// expect them, and the one check of what a run printed around them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/elapsed_line.h"

namespace orlanvex::test {

// "Sprites written: N in FOLDER | Zapsané sprity: N v FOLDER", as the log shows it.
inline std::string SummaryText(int sprites, const std::string& folder) {
  const std::string count = std::to_string(sprites);
  return "Sprites written: " + count + " in " + folder + " | Zapsané sprity: " + count + " v " +
         folder;
}

// The same line as orlanvex-cli prints it.
inline std::string SummaryLine(int sprites, const std::string& folder) {
  return SummaryText(sprites, folder) + "\n";
}

// Whether out is head, then the elapsed-time line, then summary: all that a
// run of orlanvex-cli prints to a pipe, the time being the one line that varies.
inline testing::AssertionResult PrintsAroundElapsedLine(const std::string& out,
                                                        const std::string& head,
                                                        const std::string& summary) {
  if (!out.starts_with(head)) return testing::AssertionFailure() << "no head: " << out;
  if (!out.ends_with(summary) || out.size() < head.size() + summary.size()) {
    return testing::AssertionFailure() << "no summary: " << out;
  }
  const std::string elapsed = out.substr(head.size(), out.size() - head.size() - summary.size());
  if (!elapsed.ends_with("\n") || !IsElapsedLine(elapsed.substr(0, elapsed.size() - 1))) {
    return testing::AssertionFailure() << "no elapsed-time line between: " << elapsed;
  }
  return testing::AssertionSuccess();
}

}  // namespace orlanvex::test
