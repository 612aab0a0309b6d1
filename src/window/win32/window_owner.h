// WindowOwner: the object behind a window of ours. CreateWindowExW hands its
// last argument to WM_NCCREATE; it is kept in the window's user data so that
// every later message finds its object again.
#pragma once

#include <windows.h>

namespace orlanvex {

// The object whose window this is; nothing before WM_NCCREATE has arrived.
template <typename T>
T* WindowOwner(HWND window, UINT message, LPARAM l) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(l);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  return reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace orlanvex
