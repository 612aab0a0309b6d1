// WindowsErrorText: a Windows error code (GetLastError's) in the system's
// English words, with our Czech after " | " where we have it, as ErrorText
// says an errno value. Windows only.
#pragma once

#include <string>

namespace orlanvex {

// "Access is denied | Přístup odepřen" for ERROR_ACCESS_DENIED. On a system
// without English messages its own words alone, whatever their language; a
// code it has no words for still gives a text naming it.
std::string WindowsErrorText(unsigned long code);

}  // namespace orlanvex
