// RunToolCaptured: runs a console program hidden, with standard output and
// standard error on one pipe, hands what it writes to a callback in chunks of
// at most kMaxChunk bytes, or as whole lines with repeats folded, and calls a
// pump while it waits (a pool worker's look for a stop request). The program
// runs under a limit of time and memory (ToolLimits).
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orlanvex {

inline constexpr std::size_t kMaxChunk = 2400;
inline constexpr std::chrono::milliseconds kPollInterval{100};

// A chunk is the text of one read of at most kMaxChunk bytes as UTF-8 (on
// Windows converted from the OEM code page, so it may be longer in bytes),
// cut at a zero byte; a character split by the limit is completed at the head
// of the next chunk.
using ChunkCallback = std::function<void(std::string_view chunk)>;
using PumpCallback = std::function<void()>;
using LineCallback = std::function<void(const std::string& line)>;

// The converter's limits, far beyond what a real unit needs: 400 frames of
// 240 x 240 noise took ffmpeg 5.1 1 s, 186 MB resident and 873 MB of address
// space (61 threads on 15 processors; its threads grow with the processors).
// Only a file that makes it run away reaches them.
inline constexpr std::chrono::seconds kToolWallTime{120};
inline constexpr std::size_t kToolMemoryBase = std::size_t{2} << 30;
inline constexpr std::size_t kToolMemoryPerProcessor = std::size_t{128} << 20;

struct ToolLimits {
  std::chrono::milliseconds wall_time = kToolWallTime;
  std::size_t memory_bytes = 0;  // 0: kToolMemoryBase and kToolMemoryPerProcessor
};

// How a run went as far as the runner can tell: the program's own success
// is judged by what it leaves behind, not here.
struct ToolRun {
  std::string start_error;  // the system's reason the program could not start; empty once it ran
  bool timed_out = false;   // it ran past the wall-time limit and was stopped
  bool Started() const { return start_error.empty(); }
};

// The memory limit the program runs under.
std::size_t ToolMemoryLimit(const ToolLimits& limits);

// program is a full path; arguments go to it one by one, never through a shell.
// Returns when the program has ended, or at once when it cannot be started,
// or once it is stopped and reaped at the wall-time limit.
// An error raised by a callback stops and reaps the program, hands on what it
// wrote before the stop, then passes on.
ToolRun RunToolCaptured(const std::string& program, const std::vector<std::string>& arguments,
                        const ChunkCallback& on_chunk, const PumpCallback& pump,
                        const ToolLimits& limits = {});

// The same run with the output handed on as the log shows it: whole lines,
// a run of one line repeated folded into one (folded_lines.h). A line is
// held until the next different line, or a poll interval in which the
// program said nothing, or its end.
ToolRun RunToolLines(const std::string& program, const std::vector<std::string>& arguments,
                     const LineCallback& on_line, const PumpCallback& pump,
                     const ToolLimits& limits = {});

}  // namespace orlanvex
