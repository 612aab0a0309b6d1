/*
 * Counts the processors in this process's affinity mask, or the machine's when there is no usable
 * mask.
 */
#include "platform/processors.h"

#include <windows.h>

#include <bit>
#include <thread>

namespace orlanvex {

int UsableProcessors() {
  DWORD_PTR process_mask = 0, system_mask = 0;
  // The call can succeed with a zero mask when the process's threads span several processor
  // groups.
  if (GetProcessAffinityMask(GetCurrentProcess(), &process_mask, &system_mask) &&
      process_mask != 0) {
    return std::popcount(static_cast<unsigned long long>(process_mask));
  }
  const unsigned threads = std::thread::hardware_concurrency();
  return threads == 0 ? 1 : static_cast<int>(threads);
}

}  // namespace orlanvex
