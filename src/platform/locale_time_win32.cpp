// The user's long time format on Windows: the time picture of the user's
// locale, or where it cannot be read, the older single values for the clock,
// the leading zero, the marker's place and the separator.
#include <windows.h>

#include <cstdlib>
#include <iterator>
#include <string>

#include "platform/locale_time.h"
#include "platform/wide_text.h"
#include "platform/windows_time_format.h"

namespace orlanvex {

namespace {

std::string LocaleText(LCTYPE type) {
  wchar_t text[LOCALE_NAME_MAX_LENGTH * 4] = {};
  const int size = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, std::size(text));
  return size > 1 ? WideToUtf8({text, static_cast<std::size_t>(size - 1)}) : std::string();
}

// The LOCALE_I* values are decimal digits in text.
int LocaleNumber(LCTYPE type) {
  const std::string text = LocaleText(type);
  return std::atoi(text.c_str());
}

LongTimeFormat FromSingleValues(std::string am, std::string pm) {
  LongTimeFormat format;
  format.twelve_hour = LocaleNumber(LOCALE_ITIME) == 0;  // 1 is the 24-hour clock
  format.leading_zero_hours = LocaleNumber(LOCALE_ITLZERO) == 1;
  format.marker_first = LocaleNumber(LOCALE_ITIMEMARKPOSN) == 1;
  format.separator = LocaleText(LOCALE_STIME);
  format.am = std::move(am);
  format.pm = std::move(pm);
  return format;
}

}  // namespace

LongTimeFormat UserLongTimeFormat() {
  std::string am = LocaleText(LOCALE_S1159);
  std::string pm = LocaleText(LOCALE_S2359);
  if (auto format = LongTimeFormatFromPicture(LocaleText(LOCALE_STIMEFORMAT), am, pm)) {
    return *format;
  }
  return FromSingleValues(std::move(am), std::move(pm));
}

}  // namespace orlanvex
