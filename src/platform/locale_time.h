// The elapsed-time line: a duration written in the user's time format, its
// digits, separators and unit words, but never its 12-hour clock or its
// AM/PM marker, which would turn two seconds into "12:00:02 AM".
#pragma once

#include <chrono>
#include <string>

namespace orlanvex {

// Read from the locale's own time format, so that a format whose fields end
// in unit words ("%H時%M分%S秒") keeps each word after its own field.
struct LongTimeFormat {
  bool leading_zero_hours = false;     // 07:05:09 rather than 7:05:09
  std::string separator = ":";         // between the hours and the minutes
  std::string minute_separator = ":";  // between the minutes and the seconds
  std::string seconds_suffix;          // after the seconds, e.g. "秒"
};

// From the user's locale (LC_TIME on POSIX).
LongTimeFormat UserLongTimeFormat();

// From the locale of that name: "en_US.UTF-8" on POSIX, "en-US" on Windows.
// An empty name is the user's locale; one the system does not have gives the
// C locale's format.
LongTimeFormat LocaleLongTimeFormat(const std::string& locale_name);

// elapsed as hours, minutes and seconds; a day or more wraps.
std::string FormatElapsedTime(std::chrono::milliseconds elapsed, const LongTimeFormat& format);

}  // namespace orlanvex
