// The user's long time format and the elapsed-time line composed from it.
#pragma once

#include <chrono>
#include <string>

namespace orlanvex {

struct LongTimeFormat {
  bool twelve_hour = false;         // an AM/PM clock
  bool marker_first = false;        // the marker stands before the time
  bool leading_zero_hours = false;  // 07:05:09 rather than 7:05:09
  std::string separator = ":";
  std::string am = "AM";
  std::string pm = "PM";
};

// From the user's locale (LC_TIME on POSIX).
LongTimeFormat UserLongTimeFormat();

// elapsed shown like a time of day; a day or more wraps.
std::string FormatElapsedTime(std::chrono::milliseconds elapsed, const LongTimeFormat& format);

}  // namespace orlanvex
