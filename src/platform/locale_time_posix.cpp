#include <langinfo.h>
#include <locale.h>

#include "platform/locale_time.h"
#include "platform/strftime_time_format.h"

namespace orlanvex {

// The user's LC_TIME as the environment names it (LC_ALL, LC_TIME, LANG),
// read through a locale object of its own so the process locale is untouched.
// A locale the system does not have falls back to "C", as setlocale would.
LongTimeFormat UserLongTimeFormat() {
  locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) {
    locale = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  }
  if (locale == static_cast<locale_t>(0)) return LongTimeFormat{};
  LongTimeFormat format =
      LongTimeFormatFromStrftime(nl_langinfo_l(T_FMT, locale), nl_langinfo_l(T_FMT_AMPM, locale),
                                 nl_langinfo_l(AM_STR, locale), nl_langinfo_l(PM_STR, locale));
  freelocale(locale);
  return format;
}

}  // namespace orlanvex
