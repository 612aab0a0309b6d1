#include <windows.h>

#include "platform/parent_console.h"
#include "platform/wide_text.h"

namespace orlanvex {

namespace {

// A console takes UTF-16 whatever its code page; a file or a pipe, the bytes.
bool WriteTo(HANDLE out, const std::string& text) {
  DWORD mode = 0;
  if (GetConsoleMode(out, &mode)) {
    const std::wstring wide = Utf8ToWide(text);
    DWORD written = 0;
    return WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) &&
           written == wide.size();
  }
  DWORD written = 0;
  return WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
}

}  // namespace

// Output redirected to a file or a pipe is there already; a console has to
// be borrowed, and the prompt it shows again stays where cmd.exe put it.
bool WriteToStartingConsole(const std::string& text) {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (out != nullptr && out != INVALID_HANDLE_VALUE && WriteTo(out, text)) return true;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return false;
  const bool written = WriteTo(console, "\r\n" + text);
  CloseHandle(console);
  FreeConsole();
  return written;
}

}  // namespace orlanvex
