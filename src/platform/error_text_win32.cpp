#include <string.h>

#include <string>

#include "platform/error_text.h"
#include "platform/windows_error_text.h"

namespace orlanvex {

namespace {

// Longer than any text the C runtime has for an errno value.
constexpr std::size_t kTextSize = 256;

}  // namespace

std::string SystemCategoryText(int value) {
  return WindowsErrorText(static_cast<unsigned long>(value));
}

// strerror_s writes into the caller's buffer, whichever C runtime the
// program is linked with and whatever that runtime does with strerror's.
std::string SystemErrorWords(int errno_value) {
  char buffer[kTextSize] = {};
  if (strerror_s(buffer, sizeof buffer, errno_value) != 0 || buffer[0] == '\0') {
    return "error " + std::to_string(errno_value);
  }
  return buffer;
}

}  // namespace orlanvex
