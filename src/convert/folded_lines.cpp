#include "convert/folded_lines.h"

#include <utility>

#include "convert/run_tool_captured.h"
#include "platform/console_text.h"

namespace orlanvex {

namespace {

constexpr std::size_t kMaxLineBytes = kMaxChunk;
constexpr std::string_view kCountOpening = " (×";
constexpr std::string_view kCountClosing = ")";

}  // namespace

std::string FoldedLine(std::string_view line, std::size_t count) {
  std::string folded(line);
  if (count > 1) {
    folded.append(kCountOpening).append(std::to_string(count)).append(kCountClosing);
  }
  return folded;
}

// A carriage return and line feed end one line and then an empty one, which
// is left out like every other.
void FoldedLines::Take(std::string_view chunk) {
  for (const char c : chunk) {
    if (c == '\n' || c == '\r') {
      EndLine();
      continue;
    }
    partial_ += c;
    if (partial_.size() >= kMaxLineBytes) {
      // Cut before a character the piece would split; it opens the next piece.
      const std::size_t keep = IncompleteUtf8Tail(partial_);
      std::string rest = partial_.substr(partial_.size() - keep);
      partial_.resize(partial_.size() - keep);
      EndLine();
      partial_ = std::move(rest);
    }
  }
}

void FoldedLines::Finish() {
  EndLine();
  PassHeld();
}

void FoldedLines::EndLine() {
  if (partial_.empty()) return;
  if (held_count_ > 0 && partial_ == held_) {
    ++held_count_;
  } else {
    PassHeld();
    held_.swap(partial_);
    held_count_ = 1;
  }
  partial_.clear();
}

void FoldedLines::PassHeld() {
  if (held_count_ == 0) return;
  const std::size_t count = std::exchange(held_count_, 0);
  sink_(FoldedLine(held_, count));
  held_.clear();
}

}  // namespace orlanvex
