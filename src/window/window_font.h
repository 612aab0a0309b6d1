// The window's typeface: Tahoma where the system has it, otherwise the
// metric-compatible Tahoma that Wine ships, otherwise the default sans.
#pragma once

#include <QFont>

namespace orlanvex {

inline constexpr int kWindowFontPixels = 11;  // em height of every control but the log
inline constexpr int kLogFontPixels = 9;

// The family to use; loads Wine's Tahoma into the application on first need.
// Needs a QGuiApplication.
QString TahomaFamily();

// A font of that family whose em height is pixel_size pixels.
QFont TahomaFont(int pixel_size);

}  // namespace orlanvex
