// Whether a log line is an elapsed-time line in the user's format for a run
// of under an hour: runs in tests take a variable few seconds.
#pragma once

#include <chrono>
#include <string>

#include "platform/locale_time.h"

namespace orlanvex::test {

inline bool IsElapsedLine(const std::string& line) {
  const LongTimeFormat format = UserLongTimeFormat();
  for (int seconds = 0; seconds < 3600; ++seconds) {
    if (FormatElapsedTime(std::chrono::seconds(seconds), format) == line) return true;
  }
  return false;
}

}  // namespace orlanvex::test
