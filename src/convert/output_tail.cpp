#include "convert/output_tail.h"

#include <span>
#include <string_view>
#include <vector>

#include "convert/joined_text.h"
#include "convert/run_tool_captured.h"

namespace orlanvex {

namespace {

constexpr const char* kLineBreaks = "\r\n";  // progress lines end with a carriage return
// The converter's first line names its version and copyright: never a reason,
// yet the last line but one when the converter gives up at once.
constexpr std::string_view kBannerStart = "ffmpeg version ";

// A line that says something of its own: not empty, not a detail indented
// under the line above, not the banner.
bool IsReasonLine(std::string_view line) {
  return !line.empty() && line.front() != ' ' && line.front() != '\t' &&
         !line.starts_with(kBannerStart);
}

}  // namespace

void OutputTail::Keep(std::string_view chunk) {
  text_.append(chunk);
  if (text_.size() > kMaxChunk) {
    text_.erase(0, text_.size() - kMaxChunk);
    cut_ = true;
  }
}

void OutputTail::KeepLine(std::string_view line) {
  Keep(line);
  Keep("\n");
}

std::string OutputTail::LastLines() const {
  std::string_view rest(text_);
  if (cut_) {
    const std::size_t first_break = rest.find_first_of(kLineBreaks);
    rest = first_break == std::string_view::npos ? "" : rest.substr(first_break);
  }
  std::vector<std::string_view> lines;
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of(kLineBreaks);
    const std::string_view line = rest.substr(0, end);
    if (IsReasonLine(line)) lines.push_back(line);
    rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
  }
  const std::size_t first = lines.size() > kLines ? lines.size() - kLines : 0;
  return JoinedText(std::span(lines).subspan(first), "\n");
}

}  // namespace orlanvex
