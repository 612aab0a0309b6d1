// BarPace: when the progress bar is drawn again. A console draws slowly (a
// pack took six times as long in one as with its output in a file), so the
// bar is drawn at most once an interval; its first state and its last are
// always drawn. The time is given, so the rule does not read a clock.
#pragma once

#include <chrono>

namespace orlanvex::cli {

class BarPace {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kInterval{200};

  // True when the bar is to be drawn now; a true answer starts the next
  // interval. last: the bar's last state, due whenever it comes.
  bool Due(Clock::time_point now, bool last) {
    if (!last && drawn_ && now - last_drawn_ < kInterval) return false;
    last_drawn_ = now;
    drawn_ = true;
    return true;
  }

 private:
  bool drawn_ = false;
  Clock::time_point last_drawn_;
};

}  // namespace orlanvex::cli
