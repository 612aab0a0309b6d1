// What the screen shows of a window (Xvfb under Wine), for tests that judge
// the window by its picture.
#pragma once

#include <windows.h>

#include "image/surface32.h"

namespace orlanvex::test {

// The window's client area as the screen shows it.
inline Surface32 CaptureClient(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const int width = client.right, height = client.bottom;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
  GdiFlush();
  Surface32 shot(width, height);
  const auto* pixels = static_cast<const Argb*>(bits);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) shot.SetPixel(x, y, pixels[y * width + x] | 0xFF000000u);
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return shot;
}

}  // namespace orlanvex::test
