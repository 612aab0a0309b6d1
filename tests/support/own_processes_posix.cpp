/*
 * Collects process ids from a file and sorts out the ones still running by a null signal and their
 * state in /proc.
 */
#include "support/own_processes.h"

#include <signal.h>

#include <fstream>

namespace orlanvex::test {

namespace {

// A zombie still answers kill(pid, 0); its state in /proc says it is over.
bool Running(int pid) {
  if (kill(pid, 0) != 0) return false;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string id, name, state;
  // A stat line such as "42 (sh) Z" means ended; one that cannot be read counts as running.
  return !(stat >> id >> name >> state) || state != "Z";
}

}  // namespace

std::string RecordOwnPidLine(const std::string& pid_file) {
  // Appending lets several processes share one file.
  return "echo $$ >> '" + pid_file + "'\n";
}

std::vector<int> RecordedPids(const std::string& pid_file) {
  std::vector<int> pids;
  std::ifstream in(pid_file);
  for (int pid = 0; in >> pid;) pids.push_back(pid);
  return pids;
}

std::vector<int> StillRunning(const std::vector<int>& pids) {
  std::vector<int> running;
  for (int pid : pids) {
    if (Running(pid)) running.push_back(pid);
  }
  return running;
}

}  // namespace orlanvex::test
