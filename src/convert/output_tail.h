// OutputTail: the last words of a converter whose output stays out of the
// log (the command line's --quiet), so that a slot it fails on can still show
// why. Holds at most kMaxChunk bytes, the newest.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orlanvex {

class OutputTail {
 public:
  // The converter's reason stands in its last line or two.
  static constexpr std::size_t kLines = 2;

  void Keep(std::string_view chunk);
  // A whole line, its break added.
  void KeepLine(std::string_view line);

  // The last kLines lines that hold anything and start at the margin, joined
  // by line feeds: indented lines only detail the line above them (version,
  // build and stream details), the version banner is no reason, and a line
  // whose head was dropped is left out. Empty when there is none.
  std::string LastLines() const;

 private:
  std::string text_;  // the newest bytes, at most kMaxChunk
  bool cut_ = false;  // older bytes were dropped
};

}  // namespace orlanvex
