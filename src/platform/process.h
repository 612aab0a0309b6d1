// CapturedProcess: a console program started by full path with an argument
// list (no shell), its standard input the null device and its standard output
// and standard error on one pipe that only we read. Owns the child and every
// handle of it until Close(), which leaves no child behind and nothing open.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace orlanvex {

class CapturedProcess {
 public:
  enum class WaitResult { kTimedOut, kEnded, kFailed };

  // The running program, or why it could not be started: then process is
  // null, error names the system's reason, and nothing stays open.
  struct Started {
    std::unique_ptr<CapturedProcess> process;
    std::string error;
  };
  // memory_limit_bytes: the most memory the program may take (POSIX: its
  // address space; Windows: its committed memory); 0 for no limit.
  static Started Start(const std::string& program, const std::vector<std::string>& arguments,
                       std::size_t memory_limit_bytes = 0);

  ~CapturedProcess();  // Close()
  CapturedProcess(const CapturedProcess&) = delete;
  CapturedProcess& operator=(const CapturedProcess&) = delete;

  // Waits at most limit, returning as soon as the program ends. The program
  // is not reaped here, so it can still be told apart from any later process.
  WaitResult Wait(std::chrono::milliseconds limit);

  // Bytes waiting in the pipe, without removing them; 0 when the query fails.
  std::size_t BytesWaiting();

  // Reads at most size bytes that are already waiting; the number read, 0 on
  // failure. Our own write end stays open, so the pipe never reports its end.
  std::size_t Read(char* into, std::size_t size);

  // Asks the program to stop, and forces it after a short grace. No effect on
  // a program that has already ended.
  void Terminate();

  // Reaps the program (stopping it first if it still runs), then closes the
  // process, the read end and the write end, in that order. Safe to repeat.
  void Close();

 private:
  struct Handles;  // one platform's handles, defined beside its implementation
  explicit CapturedProcess(std::unique_ptr<Handles> handles);

  std::unique_ptr<Handles> handles_;
};

}  // namespace orlanvex
