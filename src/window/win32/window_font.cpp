#include "window/win32/window_font.h"

#include <cwchar>

namespace orlanvex {

namespace {

constexpr wchar_t kTahoma[] = L"Tahoma";
// Debian's fonts-wine, as Wine shows the host's files on drive Z:.
constexpr wchar_t kWineTahoma[] = L"Z:\\usr\\share\\wine\\fonts\\tahoma.ttf";

HFONT CreateTahoma(int pixel_height) {
  return CreateFontW(-pixel_height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, kTahoma);
}

int CALLBACK NoteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// Asked before any font is made: once the mapper has put its stand-in in
// Tahoma's place, a font loaded later does not take it back.
bool SystemHasTahoma() {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  wcscpy(wanted.lfFaceName, kTahoma);
  bool found = false;
  HDC dc = CreateCompatibleDC(nullptr);
  EnumFontFamiliesExW(dc, &wanted, &NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
  DeleteDC(dc);
  return found;
}

// Once per process: a font added privately stays until the process ends.
void MakeSureOfTahoma() {
  static const bool loaded =
      SystemHasTahoma() || AddFontResourceExW(kWineTahoma, FR_PRIVATE, nullptr) > 0;
  (void)loaded;
}

}  // namespace

HFONT MakeWindowFont(int pixel_height) {
  MakeSureOfTahoma();
  return CreateTahoma(pixel_height);
}

}  // namespace orlanvex
