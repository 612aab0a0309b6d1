#include "platform/locale_time.h"

#include <cstdio>

namespace orlanvex {

namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;

std::string TwoDigits(int value) {
  char text[4];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

// Only the part within one day counts, as on the clock the format was made
// for; milliseconds are cut off, not rounded.
std::string FormatElapsedTime(std::chrono::milliseconds elapsed, const LongTimeFormat& format) {
  long long seconds = elapsed.count() < 0 ? 0 : elapsed.count() / 1000;
  seconds %= kSecondsPerDay;
  const int hour = static_cast<int>(seconds / 3600);
  const int minute = static_cast<int>(seconds / 60 % 60);
  const int second = static_cast<int>(seconds % 60);
  std::string line = format.leading_zero_hours ? TwoDigits(hour) : std::to_string(hour);
  line += format.separator + TwoDigits(minute) + format.minute_separator + TwoDigits(second) +
          format.seconds_suffix;
  return line;
}

}  // namespace orlanvex
