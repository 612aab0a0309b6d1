// Runs a program for a test and collects what it printed: argument list, no
// shell, an optional environment and working folder, standard input closed.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace orlanvex::test {

struct ProgramResult {
  int exit_code = -1;      // the exit status, or 128 + the signal that ended it
  std::string out;         // standard output
  std::string err;         // standard error
  bool timed_out = false;  // the deadline passed: it and what it started were killed
};

struct ProgramOptions {
  std::optional<std::vector<std::string>> environment;  // "NAME=value"; default: ours
  std::string working_folder;                           // empty: ours
  // POSIX: past it the program and every process it started are killed, so
  // that a test whose guard broke fails in seconds instead of waiting for
  // ctest's timeout. None: no deadline.
  std::optional<std::chrono::milliseconds> deadline = std::nullopt;
};

// The real converter of the native build's tests and benchmarks.
inline constexpr const char* kRealConverter = "/usr/bin/ffmpeg";

ProgramResult RunProgram(const std::vector<std::string>& argv, const ProgramOptions& options = {});

// The frames of a FLIC file as the real converter decodes them: width * height
// * 3 bytes of RGB each, at most frame_limit frames (0: all it gives).
std::vector<std::vector<unsigned char>> DecodeWithConverter(const std::string& flic_path, int width,
                                                            int height, int frame_limit = 0);

}  // namespace orlanvex::test
