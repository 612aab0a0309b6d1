// The processes a test's own fake converter started, found by the ids they
// wrote down, never by a name: other suites on the same machine run the
// same fakes at the same time. POSIX only.
#pragma once

#include <string>
#include <vector>

namespace orlanvex::test {

// The shell line a fake converter starts with to add its id to pid_file.
std::string RecordOwnPidLine(const std::string& pid_file);

// The ids in pid_file, one a line; none when it is missing.
std::vector<int> RecordedPids(const std::string& pid_file);

// Those of pids that are still running (a zombie no longer runs).
std::vector<int> StillRunning(const std::vector<int>& pids);

}  // namespace orlanvex::test
