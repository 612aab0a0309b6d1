#include "convert/run_tool_captured.h"

#include <memory>

#include "convert/folded_lines.h"
#include "platform/console_text.h"
#include "platform/process.h"
#include "platform/processors.h"

namespace orlanvex {

namespace {

// A full read with more waiting reads again; a short read ends the drain.
void Drain(CapturedProcess& process, ConsoleText& text, const ChunkCallback& on_chunk) {
  std::size_t last_read = 0;
  do {
    last_read = process.Read(text.ReadArea(), kMaxChunk);
    text.Pass(last_read, on_chunk);
  } while (last_read == kMaxChunk && process.BytesWaiting() > 0);
}

// The pass whose wait saw the program end drains everything it wrote, since a
// program that has ended has finished all its writes. False when the wall
// time ran out first: the program still runs then.
bool PollUntilEnded(CapturedProcess& process, ConsoleText& text, const ChunkCallback& on_chunk,
                    const PumpCallback& pump, std::chrono::milliseconds wall_time) {
  const auto deadline = std::chrono::steady_clock::now() + wall_time;
  bool last_pass = false;
  bool ended = false;
  do {
    const CapturedProcess::WaitResult result = process.Wait(kPollInterval);
    ended = result != CapturedProcess::WaitResult::kTimedOut;
    last_pass = ended || std::chrono::steady_clock::now() >= deadline;
    if (process.BytesWaiting() > 0) Drain(process, text, on_chunk);
    if (last_pass) text.PassHeld(on_chunk);  // nothing more will complete it
    pump();
  } while (!last_pass);
  return ended;
}

// After a stop: what the program wrote before it, which the last pass had
// not yet read, is still its output (a converter's last words before an
// interrupt). A callback that fails now only loses that text; the error
// that stopped the run is the one passed on.
void PassWhatIsLeft(CapturedProcess& process, ConsoleText& text, const ChunkCallback& on_chunk) {
  try {
    if (process.BytesWaiting() > 0) Drain(process, text, on_chunk);
    text.PassHeld(on_chunk);
  } catch (...) {
  }
}

}  // namespace

std::size_t ToolMemoryLimit(const ToolLimits& limits) {
  if (limits.memory_bytes > 0) return limits.memory_bytes;
  return kToolMemoryBase + kToolMemoryPerProcessor * static_cast<std::size_t>(UsableProcessors());
}

ToolRun RunToolCaptured(const std::string& program, const std::vector<std::string>& arguments,
                        const ChunkCallback& on_chunk, const PumpCallback& pump,
                        const ToolLimits& limits) {
  CapturedProcess::Started started =
      CapturedProcess::Start(program, arguments, ToolMemoryLimit(limits));
  if (!started.process) return {started.error.empty() ? "unknown reason" : started.error};
  const std::unique_ptr<CapturedProcess> process = std::move(started.process);
  ConsoleText text(kMaxChunk);
  ToolRun run;
  try {
    // One that ran out of time still runs: Close() below stops and reaps it.
    run.timed_out = !PollUntilEnded(*process, text, on_chunk, pump, limits.wall_time);
  } catch (...) {
    // No abandoned converter may go on writing the temporary GIF.
    process->Terminate();
    PassWhatIsLeft(*process, text, on_chunk);
    process->Close();
    throw;
  }
  process->Close();
  return run;
}

ToolRun RunToolLines(const std::string& program, const std::vector<std::string>& arguments,
                     const LineCallback& on_line, const PumpCallback& pump,
                     const ToolLimits& limits) {
  FoldedLines lines(on_line);
  bool heard = false;  // since the last pump
  const auto on_chunk = [&lines, &heard](std::string_view chunk) {
    lines.Take(chunk);
    heard = true;
  };
  // A flood comes in one burst; a poll interval without a word ends the run
  // held, so that the last line of a converter that hangs is seen.
  const auto quiet_pump = [&lines, &heard, &pump] {
    if (!heard) lines.PassHeld();
    heard = false;
    pump();
  };
  ToolRun run;
  try {
    run = RunToolCaptured(program, arguments, on_chunk, quiet_pump, limits);
  } catch (...) {
    // What the program said before it was stopped still reaches the log,
    // but the error that stopped it is the one to pass on.
    try {
      lines.Finish();
    } catch (...) {
    }
    throw;
  }
  lines.Finish();
  return run;
}

}  // namespace orlanvex
