// RunToolCaptured: runs a console program hidden, with standard output and
// standard error on one pipe, hands what it writes to a callback in chunks of
// at most kMaxChunk bytes, or as whole lines with repeats folded, and calls a
// pump while it waits (the window's events, or a pool worker's look for a
// stop request).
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

// How a run went as far as the runner can tell: the program's own success
// is judged by what it leaves behind, not here.
struct ToolRun {
  std::string start_error;  // the system's reason the program could not start; empty once it ran
  bool Started() const { return start_error.empty(); }
};

// program is a full path; arguments go to it one by one, never through a shell.
// Returns when the program has ended, or at once when it cannot be started.
// An error raised by a callback stops and reaps the program, hands on what it
// wrote before the stop, then passes on.
ToolRun RunToolCaptured(const std::string& program, const std::vector<std::string>& arguments,
                        const ChunkCallback& on_chunk, const PumpCallback& pump);

// The same run with the output handed on as the log shows it: whole lines,
// a run of one line repeated folded into one (folded_lines.h). A line is
// held until the next different line, or a poll interval in which the
// program said nothing, or its end.
ToolRun RunToolLines(const std::string& program, const std::vector<std::string>& arguments,
                     const LineCallback& on_line, const PumpCallback& pump);

}  // namespace orlanvex
