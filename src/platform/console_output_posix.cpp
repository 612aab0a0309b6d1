/*
 * Text goes through stdio's own buffer, so it keeps its order without a flush; scrolling and
 * resizing do nothing.
 */
#include <unistd.h>

#include "platform/console_output.h"

namespace orlanvex {

void WriteText(std::FILE* stream, std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

bool TakesEscapeSequences(std::FILE* stream) {
  return isatty(fileno(stream)) != 0;
}

int ConsoleCursorRow() {
  return -1;
}

void ScrollConsoleTo(int) {}

void EnlargeConsole(int, int) {}

}  // namespace orlanvex
