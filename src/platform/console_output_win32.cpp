// A console's own text is UTF-16: WriteConsoleW shows every letter whatever
// the console's code page, where bytes written to it are read in that code
// page (under 852 or 437 each Czech letter of UTF-8 came out as two wrong
// ones). GetConsoleMode tells a console from a file or a pipe, which get the
// UTF-8 bytes.
#include <windows.h>

#include <io.h>

#include <algorithm>
#include <string>

#include "platform/console_output.h"
#include "platform/wide_text.h"

namespace orlanvex {

namespace {

// Older consoles refuse a single write much larger than this.
constexpr std::size_t kWriteChunk = 8192;

HANDLE ConsoleOf(std::FILE* stream) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return nullptr;
  return handle;
}

}  // namespace

void WriteText(std::FILE* stream, std::string_view utf8) {
  const HANDLE console = ConsoleOf(stream);
  if (console == nullptr) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    return;
  }
  std::fflush(stream);
  const std::wstring wide = Utf8ToWide(utf8);
  for (std::size_t at = 0; at < wide.size(); at += kWriteChunk) {
    const auto size = static_cast<DWORD>(std::min(kWriteChunk, wide.size() - at));
    DWORD written = 0;
    if (!WriteConsoleW(console, wide.data() + at, size, &written, nullptr)) return;
  }
}

// A console that is asked for virtual terminal processing may say yes and
// still show the escape sequence as text (Wine's does: "←[K" began every
// progress line), and nothing written here needs one: the console is never
// sent any.
bool TakesEscapeSequences(std::FILE*) {
  return false;
}

int ConsoleCursorRow() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  const HANDLE console = ConsoleOf(stdout);
  if (console == nullptr || !GetConsoleScreenBufferInfo(console, &info)) return -1;
  return info.dwCursorPosition.Y;
}

void ScrollConsoleTo(int row) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  const HANDLE console = ConsoleOf(stdout);
  if (console == nullptr || !GetConsoleScreenBufferInfo(console, &info) || row < 0) return;
  SMALL_RECT window = info.srWindow;
  const SHORT height = static_cast<SHORT>(window.Bottom - window.Top);
  window.Top = static_cast<SHORT>(std::min<int>(row, info.dwSize.Y - 1 - height));
  window.Bottom = static_cast<SHORT>(window.Top + height);
  SetConsoleWindowInfo(console, TRUE, &window);
}

// The buffer grows first where the window would outgrow it; a window is never
// made smaller than it is.
void EnlargeConsole(int columns, int rows) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  const HANDLE console = ConsoleOf(stdout);
  if (console == nullptr || !GetConsoleScreenBufferInfo(console, &info)) return;
  const COORD largest = GetLargestConsoleWindowSize(console);
  const int width = std::max<int>(info.srWindow.Right - info.srWindow.Left + 1,
                                  std::min<int>(columns, largest.X));
  const int height =
      std::max<int>(info.srWindow.Bottom - info.srWindow.Top + 1, std::min<int>(rows, largest.Y));
  if (info.dwSize.X < width) {
    SetConsoleScreenBufferSize(console, {static_cast<SHORT>(width), info.dwSize.Y});
  }
  SMALL_RECT window = info.srWindow;
  window.Right = static_cast<SHORT>(window.Left + width - 1);
  window.Bottom = static_cast<SHORT>(window.Top + height - 1);
  if (window.Bottom >= info.dwSize.Y) {
    window.Top = static_cast<SHORT>(std::max(0, info.dwSize.Y - height));
    window.Bottom = static_cast<SHORT>(window.Top + height - 1);
  }
  SetConsoleWindowInfo(console, TRUE, &window);
}

}  // namespace orlanvex
