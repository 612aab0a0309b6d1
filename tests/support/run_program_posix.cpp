/*
 * Runs a program by fork and exec with its output and errors on two pipes, drains both until they
 * close, and only then waits for the exit status. With a deadline the child leads its own process
 * group, so that one signal ends it and its descendants in that group.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>

extern char** environ;

namespace orlanvex::test {

namespace {

// The pointers lead into strings, which must stay alive and unchanged while the list is used; the
// closing null is what exec needs to find the end.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

[[noreturn]] void ExecChild(std::vector<std::string> argv, const ProgramOptions& options,
                            int out_fd, int err_fd) {
  if (options.deadline) setpgid(0, 0);  // a group of its own, to be killed whole
  const int null_fd = open("/dev/null", O_RDONLY);
  dup2(null_fd, 0);
  // The copies made by dup2 do not inherit O_CLOEXEC, so 1 and 2 survive the exec while the pipe's
  // own descriptors close.
  dup2(out_fd, 1);
  dup2(err_fd, 2);
  if (!options.working_folder.empty() && chdir(options.working_folder.c_str()) != 0) _exit(126);
  auto args = CStrings(argv);
  if (options.environment) {
    std::vector<std::string> env = *options.environment;
    auto envp = CStrings(env);
    execve(args[0], args.data(), envp.data());
  } else {
    execv(args[0], args.data());
  }
  // Reached only when exec failed. _exit skips the exit handlers and buffered output copied from
  // the parent.
  _exit(127);
}

// Reads both pipes until both are closed, so neither side can fill up; past
// the deadline the process group goes, which closes them.
void Collect(int out_fd, int err_fd, pid_t pid, const ProgramOptions& options,
             ProgramResult& result) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end =
      Clock::now() + options.deadline.value_or(std::chrono::milliseconds::zero());
  std::array<pollfd, 2> fds{{{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open_count = 2;
  char buffer[4096];
  while (open_count > 0) {
    int wait_ms = -1;
    if (options.deadline && !result.timed_out) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0) {
        // The negative id addresses the whole group. The loop then polls without a limit until the
        // pipes close.
        kill(-pid, SIGKILL);
        result.timed_out = true;
      } else {
        wait_ms = static_cast<int>(left.count());
      }
    }
    // A timeout or an interrupted poll goes round again, where the time left is worked out anew.
    if (poll(fds.data(), fds.size(), wait_ms) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, n);
      } else {
        close(fds[i].fd);
        // poll skips negative descriptors, so the closed pipe stays in the array without waking
        // it.
        fds[i].fd = -1;
        --open_count;
      }
    }
  }
}

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& argv, const ProgramOptions& options) {
  int out_pipe[2], err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("RunProgram: pipe failed");
  }
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("RunProgram: fork failed");
  if (pid == 0) ExecChild(argv, options, out_pipe[1], err_pipe[1]);
  // The parent's write ends must go, or the reads would never see the end of the output.
  close(out_pipe[1]);
  close(err_pipe[1]);
  ProgramResult result;
  Collect(out_pipe[0], err_pipe[0], pid, options, result);
  int status = 0;
  waitpid(pid, &status, 0);
  // A program ended by SIGKILL, signal 9, gives 137.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace orlanvex::test
