// FoldedLines: a converter's output, read by read, turned into whole log
// lines, with a run of one line said over and over (ffmpeg 5.1 can print one
// warning hundreds of times for one file) folded into that line once with
// its count.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace orlanvex {

// The form a folded run takes: "<line> (×N)" for N of 2 or more, the line
// alone for 1. The sign needs no words, so it reads the same in both
// languages of the log.
std::string FoldedLine(std::string_view line, std::size_t count);

class FoldedLines {
 public:
  using LineSink = std::function<void(const std::string& line)>;

  // A line ends at a line feed, a carriage return and line feed, or a
  // carriage return alone (a progress line). A line longer than one read
  // (kMaxChunk bytes) is passed on in pieces of at most that many bytes, cut
  // between characters, so that output without line ends cannot pile up.
  explicit FoldedLines(LineSink sink) : sink_(std::move(sink)) {}

  // Every line this chunk completes goes to the sink, except the last one
  // seen, which is held until a different line shows that its run is over
  // (or PassHeld). Empty lines say nothing and are left out.
  void Take(std::string_view chunk);

  // The converter has said nothing for a while: the held line goes on, so
  // that a converter that hangs after its last words still shows them. A
  // repeat that comes later starts a run of its own.
  void PassHeld();

  // The converter has ended: the line it did not end and the held line go on.
  void Finish();

 private:
  void EndLine();

  LineSink sink_;
  std::string partial_;         // the line being read
  std::string held_;            // the last whole line, not passed on yet
  std::size_t held_count_ = 0;  // how many times in a row it came; 0 when none is held
};

}  // namespace orlanvex
