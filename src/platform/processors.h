// How many processors this process may run on: the ones its affinity mask
// (taskset, a container's cpuset, Windows' processor affinity) leaves it,
// not every one the machine has.
#pragma once

namespace orlanvex {

// At least 1.
int UsableProcessors();

}  // namespace orlanvex
