// ErrorText: the system's words for an errno value, safe to call from any
// thread at once. std::strerror may hand every caller one shared buffer, and
// packs fail files on several workers at the same time.
#pragma once

#include <string>

namespace orlanvex {

// "No such file or directory" for ENOENT; a value the system has no words
// for still gives a text naming it.
std::string ErrorText(int errno_value);

}  // namespace orlanvex
