// The Win32 window's typeface: Tahoma, the design's. Where the system has
// none (Wine without Windows' fonts) the request lands on a wider stand-in
// that clips the captions, so Wine's own Tahoma, drawn to Tahoma's metrics,
// is loaded for this process when Wine ships it.
#pragma once

#include <windows.h>

namespace orlanvex {

// Tahoma whose em height is pixel_height pixels; the caller deletes it.
HFONT MakeWindowFont(int pixel_height);

}  // namespace orlanvex
