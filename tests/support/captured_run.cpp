/*
 * Turns the callbacks of one tool run into a Capture that can be examined once the tool has ended.
 */
#include "support/captured_run.h"

#include <string_view>

#include "convert/run_tool_captured.h"

namespace orlanvex::test {

Capture CaptureRun(const std::string& program, const std::vector<std::string>& arguments) {
  Capture capture;
  RunToolCaptured(
      program, arguments,
      [&](std::string_view chunk) {
        // Copied into a string of its own, so the record does not depend on the view's buffer.
        capture.chunks.emplace_back(chunk);
        capture.pumps_before_chunk.push_back(capture.pumps);
      },
      [&] { ++capture.pumps; });
  return capture;
}

}  // namespace orlanvex::test
