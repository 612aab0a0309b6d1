/*
 * Finds the running program's folder from its module path, and tells whether a folder is, or lies
 * below, one of the program folders named by the environment.
 */
#include <windows.h>

#include <optional>
#include <string>

#include "platform/console_program.h"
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
    // A name that does not fit is cut and n equals size, so only n < size proves it whole. The
    // size doubles from 260 up to 33280, the first to pass the limit.
    if (n < size || size >= kLongestModulePath) {
      buffer.resize(n);
      break;
    }
    buffer.resize(2 * buffer.size());
  }
  const std::string path = WideToUtf8(buffer);
  return path.substr(0, path.rfind(kPathSeparator) + 1);
}

// The folders the environment names; compared without regard to case, as
// Windows names are.
bool IsSystemProgramFolder(const std::string& folder) {
  const std::wstring path = ToFsPath(folder).lexically_normal().native();
  for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
    const std::optional<std::string> value = EnvironmentVariable(variable);
    if (!value || value->empty()) continue;
    std::wstring system = ToFsPath(*value).lexically_normal().native();
    while (!system.empty() && system.back() == L'\\') system.pop_back();
    // A shorter path cannot lie below system, and the comparison reads system.size() characters of
    // it.
    if (path.size() < system.size()) continue;
    const bool same_start =
        CompareStringOrdinal(path.c_str(), static_cast<int>(system.size()), system.c_str(),
                             static_cast<int>(system.size()), TRUE) == CSTR_EQUAL;
    // The match must end at a folder boundary: C:\Program Files\Tool passes, C:\Program FilesX
    // does not.
    if (same_start && (path.size() == system.size() || path[system.size()] == L'\\')) return true;
  }
  return false;
}

}  // namespace orlanvex
