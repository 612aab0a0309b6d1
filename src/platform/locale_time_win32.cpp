// The long time format on Windows: the time picture of the locale, or where
// it cannot be read, the older single values for the leading zero and the
// separator.
#include <windows.h>

#include <cstdlib>
#include <iterator>
#include <string>

#include "platform/locale_time.h"
#include "platform/wide_text.h"
#include "platform/windows_time_format.h"

namespace orlanvex {

namespace {

// An empty name stands for the user's locale.
class LocaleReader {
 public:
  explicit LocaleReader(const std::string& name) : name_(Utf8ToWide(name)) {}

  std::string Text(LCTYPE type) const {
    wchar_t text[LOCALE_NAME_MAX_LENGTH * 4] = {};
    const wchar_t* name = name_.empty() ? LOCALE_NAME_USER_DEFAULT : name_.c_str();
    const int size = GetLocaleInfoEx(name, type, text, std::size(text));
    return size > 1 ? WideToUtf8({text, static_cast<std::size_t>(size - 1)}) : std::string();
  }

  // The LOCALE_I* values are decimal digits in text.
  int Number(LCTYPE type) const { return std::atoi(Text(type).c_str()); }

 private:
  std::wstring name_;
};

LongTimeFormat FromSingleValues(const LocaleReader& locale) {
  LongTimeFormat format;
  format.leading_zero_hours = locale.Number(LOCALE_ITLZERO) == 1;
  format.separator = locale.Text(LOCALE_STIME);
  return format;
}

}  // namespace

// A name Windows does not know reads as nothing: the single values' defaults.
LongTimeFormat LocaleLongTimeFormat(const std::string& locale_name) {
  const LocaleReader locale(locale_name);
  if (auto format = LongTimeFormatFromPicture(locale.Text(LOCALE_STIMEFORMAT))) return *format;
  return FromSingleValues(locale);
}

LongTimeFormat UserLongTimeFormat() {
  return LocaleLongTimeFormat("");
}

}  // namespace orlanvex
