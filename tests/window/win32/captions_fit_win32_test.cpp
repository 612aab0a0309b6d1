// Every caption of the Win32 window fits its control under Wine: the text's
// extent in the control's own font against the room the control leaves for
// text inside its rectangle from the geometry table. Walks the whole table,
// so a control added to it is measured too.
#include <windows.h>

#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/wide_text.h"
#include "support/temp_dir.h"
#include "window/core/form_layout.h"
#include "window/core/form_texts.h"
#include "window/win32/form_window.h"

namespace orlanvex::test {
namespace {

// An unthemed button keeps this clear between its edge and its text, per
// side: the push button's frame and its label's margin; a check box's text
// starts half a digit's width after the box. A themed one takes the theme's
// content rectangle, and a check box's text starts this far after the box.
constexpr int kPushFrame = 2;
constexpr int kLabelMargin = 1;
constexpr int kCheckSquareAt96Dpi = 12;
constexpr int kThemedCheckGap = 6;

std::wstring ClassOf(HWND control) {
  wchar_t name[64] = {};
  GetClassNameW(control, name, 64);
  return name;
}

std::wstring TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

struct TextMeasure {
  int text_width = 0;  // the caption's extent in the control's font
  int zero_width = 0;  // a digit's width in that font
  int dpi = 96;
};

TextMeasure Measure(HWND control, const std::wstring& text) {
  HDC dc = GetDC(control);
  auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  HGDIOBJ old = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  INT zero = 0;
  GetCharWidth32W(dc, L'0', L'0', &zero);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return {extent.cx, zero, dpi};
}

int ClientWidth(HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  return client.right - client.left;
}

// The width of the theme's content rectangle of that part inside the client.
int ThemedContentWidth(HWND control, HTHEME theme, int part, int state) {
  RECT client{};
  GetClientRect(control, &client);
  RECT content = client;
  HDC dc = GetDC(control);
  GetThemeBackgroundContentRect(theme, dc, part, state, &client, &content);
  ReleaseDC(control, dc);
  return content.right - content.left;
}

int ThemedCheckSquare(HWND control, HTHEME theme) {
  SIZE square{};
  HDC dc = GetDC(control);
  const HRESULT got =
      GetThemePartSize(theme, dc, BP_CHECKBOX, CBS_UNCHECKEDNORMAL, nullptr, TS_DRAW, &square);
  ReleaseDC(control, dc);
  return SUCCEEDED(got) ? square.cx : kCheckSquareAt96Dpi + 1;
}

std::optional<int> ButtonRoom(HWND control, const TextMeasure& measure) {
  const LONG type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
  const bool push = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
  if (!push && type != BS_AUTOCHECKBOX && type != BS_CHECKBOX) return std::nullopt;
  if (HTHEME theme = GetWindowTheme(control)) {
    if (push) return ThemedContentWidth(control, theme, BP_PUSHBUTTON, PBS_NORMAL);
    return ThemedContentWidth(control, theme, BP_CHECKBOX, CBS_UNCHECKEDNORMAL) -
           ThemedCheckSquare(control, theme) - kThemedCheckGap;
  }
  const int width = ClientWidth(control);
  if (type == BS_PUSHBUTTON) return width - 2 * (kPushFrame + kLabelMargin);
  if (type == BS_DEFPUSHBUTTON) return width - 2 * (kPushFrame + kLabelMargin + 1);
  const int square = kCheckSquareAt96Dpi * measure.dpi / 96 + 1;
  return width - square - measure.zero_width / 2 - 2 * kLabelMargin;
}

// Pixels the caption may take; nothing for controls whose text is not a
// caption (the log) or that draw none (the preview, the bar).
std::optional<int> RoomOf(HWND control, const TextMeasure& measure) {
  const std::wstring kind = ClassOf(control);
  if (_wcsicmp(kind.c_str(), L"Button") == 0) return ButtonRoom(control, measure);
  if (_wcsicmp(kind.c_str(), L"Static") == 0) return ClientWidth(control);
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  if (_wcsicmp(kind.c_str(), L"Edit") == 0 && (style & ES_MULTILINE) == 0) {
    const auto margins = static_cast<DWORD>(SendMessageW(control, EM_GETMARGINS, 0, 0));
    return ClientWidth(control) - LOWORD(margins) - HIWORD(margins);
  }
  return std::nullopt;
}

TEST(Win32Captions, EveryCaptionFitsItsControlInTheFontItDrawsWith) {
  TempDir program;
  WindowEnvironment env;
  env.run.program_folder = program.Folder();
  Win32Form form(env);
  int measured = 0;
  for (std::size_t i = 0; i < kFormLayout.size(); ++i) {
    const ControlPlace& place = kFormLayout[i];
    HWND control = form.Control(static_cast<FormControl>(i));
    ASSERT_NE(control, nullptr) << place.name;
    const std::wstring text = TextOf(control);
    if (text.empty()) continue;
    const TextMeasure measure = Measure(control, text);
    const std::optional<int> room = RoomOf(control, measure);
    if (!room) continue;
    EXPECT_LE(measure.text_width, *room)
        << place.name << " \"" << WideToUtf8(text) << "\" needs " << measure.text_width
        << " px, has " << *room << " of " << place.width
        << (GetWindowTheme(control) != nullptr ? " (themed)" : "");
    ++measured;
  }
  EXPECT_GE(measured, 1);
}

// The letters of text that the font selected into dc has no glyph for (the
// empty box Wine draws in their place).
std::wstring MissingGlyphs(HDC dc, const std::wstring& text) {
  std::vector<WORD> glyphs(text.size());
  GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                   GGI_MARK_NONEXISTING_GLYPHS);
  std::wstring missing;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (glyphs[i] == 0xFFFF && text[i] != L'\r' && text[i] != L'\n') missing += text[i];
  }
  return missing;
}

std::wstring MissingGlyphsOf(HWND control, const std::wstring& text) {
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  const std::wstring missing = MissingGlyphs(dc, text);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return missing;
}

// Every letter of every caption, the log's, the pack headings' and the
// sprite sheet window's exists in the font it is drawn with: "Chůze", not
// "Ch▯ze". The captions hold every Czech letter the window shows but Ž, Ď
// and Ň; the log's line adds them, so that a message with any of them draws.
TEST(Win32Captions, EveryLetterExistsInTheFontItDrawsWith) {
  TempDir program;
  WindowEnvironment env;
  env.run.program_folder = program.Folder();
  Win32Form form(env);
  const std::wstring czech = L"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž";
  form.AppendLog(WideToUtf8(czech));
  for (std::size_t i = 0; i < kFormLayout.size(); ++i) {
    HWND control = form.Control(static_cast<FormControl>(i));
    const std::wstring text = TextOf(control);
    EXPECT_EQ(WideToUtf8(MissingGlyphsOf(control, text)), "")
        << kFormLayout[i].name << " \"" << WideToUtf8(text) << "\"";
  }
  for (FormControl control : {FormControl::kConvert, FormControl::kLog, FormControl::kGifCopy}) {
    EXPECT_EQ(WideToUtf8(MissingGlyphsOf(form.Control(control), czech)), "")
        << kFormLayout[IndexOf(control)].name;
  }
  HWND header = ListView_GetHeader(form.Control(FormControl::kPackTable));
  for (const char* heading : kPackColumnHeadings) {
    EXPECT_EQ(WideToUtf8(MissingGlyphsOf(header, Utf8ToWide(heading))), "") << heading;
  }
}

// The pixels one letter draws in the font, black on white.
std::vector<COLORREF> Drawn(HFONT font, wchar_t letter) {
  constexpr int kSide = 24;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kSide, kSide);
  HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
  HGDIOBJ old_font = SelectObject(dc, font);
  RECT all{0, 0, kSide, kSide};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  TextOutW(dc, 2, 2, &letter, 1);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) pixels.push_back(GetPixel(dc, x, y));
  }
  SelectObject(dc, old_font);
  SelectObject(dc, old_bitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// What the glyph table says, drawn: no Czech letter draws as the box a
// letter the font lacks draws as (U+0378 is no letter at all), in any of the
// fonts the window's controls use.
TEST(Win32Captions, EveryCzechLetterDrawsAsItself) {
  TempDir program;
  WindowEnvironment env;
  env.run.program_folder = program.Folder();
  Win32Form form(env);
  for (FormControl control : {FormControl::kConvert, FormControl::kLog, FormControl::kGifCopy}) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(form.Control(control), WM_GETFONT, 0, 0));
    const std::vector<COLORREF> box = Drawn(font, L'\x0378');
    for (wchar_t letter : std::wstring(L"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž")) {
      EXPECT_NE(Drawn(font, letter), box)
          << kFormLayout[IndexOf(control)].name << ": " << WideToUtf8(std::wstring(1, letter));
    }
  }
}

// A header item draws one line, its text clear of the item's edges by the
// header's margin on each side.
TEST(Win32Captions, EveryPackHeadingFitsItsColumn) {
  TempDir program;
  WindowEnvironment env;
  env.run.program_folder = program.Folder();
  Win32Form form(env);
  HWND header = ListView_GetHeader(form.Control(FormControl::kPackTable));
  ASSERT_NE(header, nullptr);
  const int margin = Header_GetBitmapMargin(header);
  const int columns = Header_GetItemCount(header);
  ASSERT_GT(columns, 0);
  for (int column = 0; column < columns; ++column) {
    wchar_t text[128] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_WIDTH;
    item.pszText = text;
    item.cchTextMax = 128;
    ASSERT_TRUE(Header_GetItem(header, column, &item));
    const int needs = Measure(header, text).text_width + 2 * margin;
    EXPECT_LE(needs, item.cxy) << "column " << column << " \"" << WideToUtf8(text) << "\" needs "
                               << needs << " px, has " << item.cxy;
  }
}

}  // namespace
}  // namespace orlanvex::test
