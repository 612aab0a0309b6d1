/*
 * Writes text to stdout and flushes, since buffered output may fail only then.
 */
#include <cstdio>

#include "platform/parent_console.h"

namespace orlanvex {

bool WriteToStartingConsole(const std::string& text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  return std::fflush(stdout) == 0 && written;
}

}  // namespace orlanvex
