// Reading a Windows time picture (LOCALE_STIMEFORMAT, e.g. "H:mm:ss" or
// "tt hh:mm:ss") as the long time format the elapsed-time line is composed
// from. Pure text, built and tested on every platform.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/locale_time.h"

namespace orlanvex {

// Twelve-hour for an "h" hour, twenty-four for "H"; leading zeros when the
// hour is doubled ("hh", "HH"); the marker first when a "t" stands before the
// hour; the separators are the texts between the hour and the minutes and
// between the minutes and the seconds, and the words after the seconds are
// kept, quotes taken off. Nothing when the picture has no hour followed by
// minutes.
std::optional<LongTimeFormat> LongTimeFormatFromPicture(std::string_view picture, std::string am,
                                                        std::string pm);

}  // namespace orlanvex
