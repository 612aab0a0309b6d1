// CapturedProcess on POSIX: fork and exec with an argument vector (the child
// sets its memory limit before the exec, which posix_spawn cannot), a pipe
// made close-on-exec so that only the child's standard output and standard
// error hold its write end, and on Linux a pidfd so a wait ends the moment
// the child does.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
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
// The shell's status for a program that could not be run; the parent reads
// the reason from the error pipe, so the status itself is never shown.
constexpr int kExecFailedStatus = 127;
// Where the kernel cannot mark a range close-on-exec at once, no more
// descriptors than this are marked one by one.
constexpr rlim_t kMaxDescriptorsScanned = 65536;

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

// What the child needs between fork and exec, made before the fork: the child
// may call only what is safe there (async-signal-safe), since another thread
// of ours may have held a lock at the moment of the fork.
struct ChildSetup {
  const char* program;
  char* const* argv;
  int write_end;  // becomes its standard output and standard error
  int error_end;  // close-on-exec: a failed exec writes its errno here
  std::size_t memory_limit_bytes;
};

// Descriptors the caller left inheritable are none of the converter's
// business: from 3 up, all are closed by the exec.
void CloseAboveStandardOnExec() {
#ifdef SYS_close_range
  constexpr unsigned kCloseRangeCloexec = 1u << 2;  // CLOSE_RANGE_CLOEXEC
  if (syscall(SYS_close_range, STDERR_FILENO + 1, ~0u, kCloseRangeCloexec) == 0) return;
#endif
  rlimit open_files{};
  const rlim_t last = getrlimit(RLIMIT_NOFILE, &open_files) == 0 ? open_files.rlim_cur : 1024;
  for (rlim_t fd = STDERR_FILENO + 1; fd < last && fd < kMaxDescriptorsScanned; ++fd) {
    fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
  }
}

[[noreturn]] void FailChild(int error_end) {
  const int reason = errno;
  [[maybe_unused]] const ssize_t written = write(error_end, &reason, sizeof reason);
  _exit(kExecFailedStatus);
}

// The child's side: the memory limit, its standard handles, and a clean
// signal state (a window toolkit may block or ignore signals), then the exec.
[[noreturn]] void ExecChild(const ChildSetup& setup) {
  if (setup.memory_limit_bytes > 0) {
    const rlimit limit{setup.memory_limit_bytes, setup.memory_limit_bytes};
    if (setrlimit(RLIMIT_AS, &limit) != 0) FailChild(setup.error_end);
  }
  const int null_input = open("/dev/null", O_RDONLY);
  if (null_input < 0 || dup2(null_input, STDIN_FILENO) < 0 ||
      dup2(setup.write_end, STDOUT_FILENO) < 0 || dup2(setup.write_end, STDERR_FILENO) < 0) {
    FailChild(setup.error_end);
  }
  CloseAboveStandardOnExec();
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    sigaction(signal_number, &default_action, nullptr);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execve(setup.program, setup.argv, environ);
  FailChild(setup.error_end);
}

// The parent's side of the exec: the errno a failed exec wrote, or 0 once
// the exec closed the pipe.
int ExecError(int error_end) {
  int reason = 0;
  for (;;) {
    const ssize_t got = read(error_end, &reason, sizeof reason);
    if (got == static_cast<ssize_t>(sizeof reason)) return reason;
    if (got >= 0 || errno != EINTR) return 0;
  }
}

// Forks with every signal blocked, so no handler of ours runs in the child
// before its signal state is reset; the parent's mask is restored after.
pid_t ForkChild(const ChildSetup& setup) {
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  const pid_t pid = fork();
  if (pid == 0) ExecChild(setup);
  const int reason = errno;
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  errno = reason;
  return pid;
}

}  // namespace

CapturedProcess::Started CapturedProcess::Start(const std::string& program,
                                                const std::vector<std::string>& arguments,
                                                std::size_t memory_limit_bytes) {
  auto handles = std::make_unique<Handles>();
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return {nullptr, ErrorText(errno)};
  handles->read_end = ends[0];
  handles->write_end = ends[1];
  int error_ends[2] = {-1, -1};
  if (!MoveAboveStandard(handles->read_end) || !MoveAboveStandard(handles->write_end) ||
      pipe2(error_ends, O_CLOEXEC) != 0 || !MoveAboveStandard(error_ends[1])) {
    const int reason = errno;
    CloseDescriptor(handles->read_end);
    CloseDescriptor(handles->write_end);
    CloseDescriptor(error_ends[0]);
    CloseDescriptor(error_ends[1]);
    return {nullptr, ErrorText(reason)};
  }

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const ChildSetup setup{program.c_str(), argv.data(), handles->write_end, error_ends[1],
                         memory_limit_bytes};
  const pid_t pid = ForkChild(setup);
  const int fork_error = pid < 0 ? errno : 0;
  CloseDescriptor(error_ends[1]);
  // A failed exec is reported here, so "not started" is known at once.
  const int start_error = pid < 0 ? fork_error : ExecError(error_ends[0]);
  CloseDescriptor(error_ends[0]);
  if (start_error != 0) {
    if (pid > 0) {
      while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
    CloseDescriptor(handles->read_end);
    CloseDescriptor(handles->write_end);
    return {nullptr, ErrorText(start_error)};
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
