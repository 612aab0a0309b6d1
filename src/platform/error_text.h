// ErrorText: the words for an errno value or an error code, the system's
// own with the Czech after " | " where we have it, as every other message of
// the programs is bilingual. Safe to call from any thread at once:
// std::strerror may hand every caller one shared buffer, and packs fail
// files on several workers at the same time.
#pragma once

#include <string>
#include <system_error>

namespace orlanvex {

// "No such file or directory | Soubor nebo složka neexistuje" for ENOENT; a
// value the system has no words for still gives a text naming it.
std::string ErrorText(int errno_value);

// The same for an error code: one the C library's errno values stand for is
// said as ErrorText says that value, any other in its category's words.
std::string ErrorText(const std::error_code& code);

// The system's own words alone; defined beside each platform's C library.
std::string SystemErrorWords(int errno_value);

// Our Czech for an errno value; empty where we have none.
std::string CzechErrorWords(int errno_value);

// The words for a value of std::system_category that stands for no errno
// value: on Windows a Windows error code's (WindowsErrorText), elsewhere
// the errno value's own.
std::string SystemCategoryText(int value);

}  // namespace orlanvex
