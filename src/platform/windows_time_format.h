// Reading a Windows time picture (LOCALE_STIMEFORMAT, e.g. "H:mm:ss" or
// "tt hh:mm:ss") as the long time format the elapsed-time line is composed
// from. Pure text, built and tested on every platform.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/locale_time.h"

namespace orlanvex {

// The hour is the first "h" or "H"; leading zeros when it is doubled ("hh",
// "HH"); a marker ("t") is left out; the separators are the texts between the hour and the minutes
// and between the minutes and the seconds, and the words after the seconds are kept, quotes taken
// off. Nothing when the picture has no hour followed by minutes.
std::optional<LongTimeFormat> LongTimeFormatFromPicture(std::string_view picture);

}  // namespace orlanvex
