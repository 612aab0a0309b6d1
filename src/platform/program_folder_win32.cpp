#include <windows.h>

#include <string>

#include "platform/file_system.h"
#include "platform/wide_text.h"

namespace orlanvex {

namespace {

// Long paths go beyond MAX_PATH; the buffer grows until the name fits.
constexpr DWORD kLongestModulePath = 32768;

}  // namespace

std::string ProgramFolder() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (n == 0) return std::string{'.', kPathSeparator};
    if (n < size || size >= kLongestModulePath) {
      buffer.resize(n);
      break;
    }
    buffer.resize(2 * buffer.size());
  }
  const std::string path = WideToUtf8(buffer);
  return path.substr(0, path.rfind(kPathSeparator) + 1);
}

}  // namespace orlanvex
