// The user's long time format and the elapsed-time line composed from it.
#pragma once

#include <chrono>
#include <string>

namespace orlanvex {

// Read from the locale's own time format, so that a format whose fields end
// in unit words ("%H時%M分%S秒") keeps each word after its own field.
struct LongTimeFormat {
  bool twelve_hour = false;         // an AM/PM clock
  bool marker_first = false;        // the marker stands before the time
  bool leading_zero_hours = false;  // 07:05:09 rather than 7:05:09
  std::string separator = ":";      // between the hours and the minutes
  std::string am = "AM";
  std::string pm = "PM";
  std::string minute_separator = ":";  // between the minutes and the seconds
  std::string seconds_suffix;          // after the seconds, e.g. "秒"
};

// From the user's locale (LC_TIME on POSIX).
LongTimeFormat UserLongTimeFormat();

// elapsed shown like a time of day; a day or more wraps.
std::string FormatElapsedTime(std::chrono::milliseconds elapsed, const LongTimeFormat& format);

}  // namespace orlanvex
