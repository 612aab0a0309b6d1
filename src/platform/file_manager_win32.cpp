#include "platform/file_manager.h"

#include <windows.h>
//
#include <shellapi.h>

#include "platform/wide_text.h"

namespace orlanvex {

// Explorer is the shell's own; search_path is for POSIX's opener.
bool ShowInFileManager(const std::string& folder, const std::string& /*search_path*/) {
  const HINSTANCE result =
      ShellExecuteW(nullptr, L"open", Utf8ToWide(folder).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  // ShellExecute's success is any value above 32.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

std::string MissingFileManager(const std::string& /*search_path*/) {
  return {};
}

}  // namespace orlanvex
