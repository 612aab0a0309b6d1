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

// The difference is shown like a time of day, so only its part within one
// day counts; milliseconds are cut off, not rounded.
std::string FormatElapsedTime(std::chrono::milliseconds elapsed, const LongTimeFormat& format) {
  long long seconds = elapsed.count() < 0 ? 0 : elapsed.count() / 1000;
  seconds %= kSecondsPerDay;
  int hour = static_cast<int>(seconds / 3600);
  const int minute = static_cast<int>(seconds / 60 % 60);
  const int second = static_cast<int>(seconds % 60);
  std::string marker;
  if (format.twelve_hour) {
    marker = hour < 12 ? format.am : format.pm;
    hour %= 12;
    if (hour == 0) hour = 12;
  }
  std::string line;
  if (format.twelve_hour && format.marker_first && !marker.empty()) line = marker + " ";
  line += format.leading_zero_hours ? TwoDigits(hour) : std::to_string(hour);
  line += format.separator + TwoDigits(minute) + format.minute_separator + TwoDigits(second) +
          format.seconds_suffix;
  if (format.twelve_hour && !format.marker_first && !marker.empty()) line += " " + marker;
  return line;
}

}  // namespace orlanvex
