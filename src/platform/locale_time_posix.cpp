#include <langinfo.h>
#include <locale.h>

#include "platform/locale_time.h"
#include "platform/strftime_time_format.h"

namespace orlanvex {

// Read through a locale object of its own so the process locale is
// untouched. A locale the system does not have falls back to "C", as
// setlocale would.
LongTimeFormat LocaleLongTimeFormat(const std::string& locale_name) {
  locale_t locale = newlocale(LC_TIME_MASK, locale_name.c_str(), static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) {
    locale = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  }
  if (locale == static_cast<locale_t>(0)) return LongTimeFormat{};
  LongTimeFormat format =
      LongTimeFormatFromStrftime(nl_langinfo_l(T_FMT, locale), nl_langinfo_l(T_FMT_AMPM, locale));
  freelocale(locale);
  return format;
}

// The empty name is LC_TIME as the environment names it (LC_ALL, LC_TIME, LANG).
LongTimeFormat UserLongTimeFormat() {
  return LocaleLongTimeFormat("");
}

}  // namespace orlanvex
