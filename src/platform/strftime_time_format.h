// Reading a strftime-style time format (what POSIX locales give through
// nl_langinfo) as the long time format the elapsed-time line is composed from.
#pragma once

#include <string>
#include <string_view>

#include "platform/locale_time.h"

namespace orlanvex {

// t_fmt is the locale's time format; t_fmt_ampm stands in for a %r in it.
// The hour is the first of %H, %I, %k and %l; a marker (%p) is left out.
// Leading zeros for %H and %I unless a '-' or '_' flag drops them (%k and %l
// have none, a '0' flag gives them); the separator
// is the text between the hour and the minutes, ":" when there is none; the
// text between the minutes and the seconds and the words after the seconds
// are kept as they stand ("%H時%M分%S秒").
LongTimeFormat LongTimeFormatFromStrftime(std::string_view t_fmt, std::string_view t_fmt_ampm);

}  // namespace orlanvex
