// What a Win32 control shows as its text, as UTF-8, for tests that read the
// window back.
#pragma once

#include <windows.h>

#include <string>

#include "platform/wide_text.h"

namespace orlanvex::test {

inline std::string ControlText(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return WideToUtf8(text);
}

}  // namespace orlanvex::test
