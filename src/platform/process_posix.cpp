// CapturedProcess on POSIX: posix_spawn with an argument vector, a pipe made
// close-on-exec so that only the child's standard output and standard error
// hold its write end, and on Linux a pidfd so a wait ends the moment the child
// does.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/error_text.h"
#include "platform/process.h"

extern char** environ;

namespace orlanvex {

namespace {

// How long a program asked to stop may take before it is forced.
constexpr std::chrono::milliseconds kTerminateGrace{250};

void CloseDescriptor(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// A pipe end that landed on 0, 1 or 2 (the caller had closed its own) would be
// overwritten by the child's standard handles; move it above them.
bool MoveAboveStandard(int& fd) {
  if (fd > STDERR_FILENO) return true;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  close(fd);
  fd = moved;
  return moved >= 0;
}

int OpenPidfd(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

int PollMilliseconds(std::chrono::steady_clock::duration left) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  if (ms <= 0) return 0;
  return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
}

}  // namespace

struct CapturedProcess::Handles {
  pid_t pid = -1;      // -1 once reaped
  int pidfd = -1;      // the process handle; -1 where the kernel has no pidfd
  int read_end = -1;   // ours; close-on-exec
  int write_end = -1;  // the child's output; kept open by us until Close()

  // Without reaping: has the child ended?
  bool Ended() const {
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
      return errno == ECHILD;  // already gone: nothing left to wait for
    }
    return info.si_pid != 0;
  }
};

namespace {

struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;

  explicit SpawnSetup(int write_end) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, write_end, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, write_end, STDERR_FILENO);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 34)
    // Descriptors the caller left inheritable are none of the converter's business.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
    // A window toolkit may block or ignore signals; the converter starts clean.
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
  ~SpawnSetup() {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  }
};

}  // namespace

CapturedProcess::Started CapturedProcess::Start(const std::string& program,
                                                const std::vector<std::string>& arguments) {
  auto handles = std::make_unique<Handles>();
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return {nullptr, ErrorText(errno)};
  handles->read_end = ends[0];
  handles->write_end = ends[1];
  if (!MoveAboveStandard(handles->read_end) || !MoveAboveStandard(handles->write_end)) {
    const int reason = errno;
    CloseDescriptor(handles->read_end);
    CloseDescriptor(handles->write_end);
    return {nullptr, ErrorText(reason)};
  }

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // posix_spawn reports a failed exec as its result, so "not started" is known here.
  SpawnSetup setup(handles->write_end);
  pid_t pid = -1;
  const int spawn_error =
      posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
  if (spawn_error != 0) {
    CloseDescriptor(handles->read_end);
    CloseDescriptor(handles->write_end);
    return {nullptr, ErrorText(spawn_error)};
  }
  handles->pid = pid;
  handles->pidfd = OpenPidfd(pid);  // the child is ours and unreaped, so the pid is still its own
  return {std::unique_ptr<CapturedProcess>(new CapturedProcess(std::move(handles))), {}};
}

CapturedProcess::CapturedProcess(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

CapturedProcess::~CapturedProcess() {
  Close();
}

CapturedProcess::WaitResult CapturedProcess::Wait(std::chrono::milliseconds limit) {
  if (handles_->pid < 0) return WaitResult::kFailed;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const int timeout = PollMilliseconds(deadline - std::chrono::steady_clock::now());
    if (handles_->pidfd >= 0) {
      pollfd watch{handles_->pidfd, POLLIN, 0};
      const int ready = poll(&watch, 1, timeout);
      if (ready > 0) return WaitResult::kEnded;
      if (ready == 0) return WaitResult::kTimedOut;
      if (errno != EINTR) return WaitResult::kFailed;
    } else {
      // No pidfd (an old kernel or a filter): wake on output at least, and
      // look for the end before and after; the end may then be seen a poll late.
      if (handles_->Ended()) return WaitResult::kEnded;
      pollfd watch{handles_->read_end, POLLIN, 0};
      if (poll(&watch, 1, timeout) < 0 && errno != EINTR) return WaitResult::kFailed;
      return handles_->Ended() ? WaitResult::kEnded : WaitResult::kTimedOut;
    }
  }
}

std::size_t CapturedProcess::BytesWaiting() {
  int waiting = 0;
  if (handles_->read_end < 0 || ioctl(handles_->read_end, FIONREAD, &waiting) != 0) return 0;
  return waiting > 0 ? static_cast<std::size_t>(waiting) : 0;
}

std::size_t CapturedProcess::Read(char* into, std::size_t size) {
  if (handles_->read_end < 0) return 0;
  for (;;) {
    const ssize_t got = read(handles_->read_end, into, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return 0;
  }
}

void CapturedProcess::Terminate() {
  if (handles_->pid < 0 || handles_->Ended()) return;
  kill(handles_->pid, SIGTERM);
  if (handles_->pidfd >= 0) {
    if (Wait(kTerminateGrace) == WaitResult::kEnded) return;
  } else {
    poll(nullptr, 0, static_cast<int>(kTerminateGrace.count()));  // one grace, no loop
    if (handles_->Ended()) return;
  }
  kill(handles_->pid, SIGKILL);
}

void CapturedProcess::Close() {
  if (!handles_) return;
  if (handles_->pid >= 0) {
    if (!handles_->Ended()) Terminate();
    while (waitpid(handles_->pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    handles_->pid = -1;
  }
  CloseDescriptor(handles_->pidfd);  // the process; a thread handle has no counterpart here
  CloseDescriptor(handles_->read_end);
  CloseDescriptor(handles_->write_end);
}

}  // namespace orlanvex
