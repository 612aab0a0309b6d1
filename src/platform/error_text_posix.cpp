#include <cstring>
#include <string>

#include "platform/error_text.h"

namespace orlanvex {

namespace {

// Longer than any text glibc or musl has for an errno value.
constexpr std::size_t kTextSize = 256;

// strerror_r comes in two forms, chosen by the feature macros in force: the
// GNU one returns the text (in the buffer or a constant string), the XSI one
// fills the buffer and returns 0. Overloads take whichever this library has.
[[maybe_unused]] const char* TextOf(const char* gnu_result, const char* /*buffer*/) {
  return gnu_result;
}
[[maybe_unused]] const char* TextOf(int xsi_result, const char* buffer) {
  return xsi_result == 0 ? buffer : nullptr;
}

}  // namespace

std::string SystemCategoryText(int value) {
  return ErrorText(value);
}

std::string SystemErrorWords(int errno_value) {
  char buffer[kTextSize] = {};
  const char* text = TextOf(strerror_r(errno_value, buffer, sizeof buffer), buffer);
  if (text == nullptr || *text == '\0') return "error " + std::to_string(errno_value);
  return text;
}

}  // namespace orlanvex
