#include "platform/processors.h"

#include <sched.h>

#include <thread>

namespace orlanvex {

int UsableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  // A mask wider than cpu_set_t holds, or none to be had: the machine's count.
  const unsigned threads = std::thread::hardware_concurrency();
  return threads == 0 ? 1 : static_cast<int>(threads);
}

}  // namespace orlanvex
