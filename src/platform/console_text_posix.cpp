// Console text on POSIX is already UTF-8: it passes on unchanged, and only a
// character cut off by the end of a read waits for the next one.
#include "platform/console_text.h"

namespace orlanvex {

struct ConsoleText::Conversion {};

ConsoleText::ConsoleText(std::size_t max_read)
    : read_area_(max_read + 1), held_(kMaxHeldBytes + max_read + 1) {}

ConsoleText::~ConsoleText() = default;

std::size_t ConsoleText::IncompleteTail(std::string_view console_text) const {
  return IncompleteUtf8Tail(console_text);
}

std::string_view ConsoleText::ToUtf8(std::string_view console_text) {
  return console_text;
}

}  // namespace orlanvex
