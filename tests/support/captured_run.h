// CaptureRun: RunToolCaptured with callbacks that record every chunk and how
// many pumps came before it, so tests can tell which chunks one poll drained.
#pragma once

#include <string>
#include <vector>

namespace orlanvex::test {

struct Capture {
  std::vector<std::string> chunks;
  std::vector<int> pumps_before_chunk;
  int pumps = 0;
};

Capture CaptureRun(const std::string& program, const std::vector<std::string>& arguments = {});

}  // namespace orlanvex::test
