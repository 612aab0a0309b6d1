/*
 * Shows a sprite sheet in a resizable window, with zoom, Play and folder buttons in a row above a
 * scrolling canvas. Both window procedures find their object through WindowOwner and hand messages
 * to it. Zoom, Play and timer events change the shared SheetViewer and have the canvas repainted,
 * and painting reads the picture and zoom back from the viewer. The scroll offsets count zoomed
 * screen pixels and are clamped in UpdateScrollBars. Controls are created, then measured, then
 * laid out, because the layout needs the measured widths. Closing only hides the window, so one
 * object serves sheet after sheet.
 */
#include "window/win32/sheet_window.h"

#include <algorithm>
#include <stdexcept>

#include "platform/wide_text.h"
#include "window/core/sheet_place.h"
#include "window/win32/window_owner.h"

namespace orlanvex {

namespace {

constexpr wchar_t kSheetClass[] = L"OrlanvexSheet";
constexpr wchar_t kCanvasClass[] = L"OrlanvexSheetCanvas";
constexpr UINT_PTR kPlayTimer = 1;
constexpr int kButtonHeight = 24;
constexpr int kGap = 6;
constexpr int kZoomButtonWidth = 48;
constexpr int kPlayButtonWidth = 100;
constexpr int kOpenButtonWidth = 260;
constexpr int kCaptionPadding = 16;   // a push button's frame and its label's margins, both sides
constexpr int kCanvasAllowance = 24;  // the canvas's edge and its scroll bars
constexpr int kLargestStartWidth = 960;
constexpr int kLargestStartHeight = 720;
// Without WS_VISIBLE the window stays hidden until Show. CreateWindowExW and FrameOf must use the
// same style, or the computed frame would not match the real one.
constexpr DWORD kSheetStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// RECT holds edges, ScreenRect a corner and a size: 100, 50, 900, 650 becomes 100, 50, 800, 600.
ScreenRect RectOf(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// The frame around a client area of that size.
SIZE FrameOf(int width, int height) {
  RECT frame{0, 0, width, height};
  // The call pushes the edges outward from the client area, so left and top can turn negative and
  // the size is the difference. Edges of -8, -31, 308 and 208 around a 300 x 200 client give 316 x
  // 239.
  AdjustWindowRectEx(&frame, kSheetStyle, FALSE, 0);
  return {frame.right - frame.left, frame.bottom - frame.top};
}
constexpr int kLineStep = 32;  // pixels a scroll arrow moves

HINSTANCE Instance() {
  return GetModuleHandleW(nullptr);
}

void RegisterClasses(WNDPROC window_proc, WNDPROC canvas_proc) {
  WNDCLASSEXW sheet{};
  sheet.cbSize = sizeof sheet;
  sheet.lpfnWndProc = window_proc;
  sheet.hInstance = Instance();
  sheet.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  sheet.hIcon = LoadIconW(Instance(), L"MAINICON");
  // A class takes a system colour in place of a brush as its index plus one, which keeps index 0
  // apart from a null brush.
  sheet.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  sheet.lpszClassName = kSheetClass;
  RegisterClassExW(&sheet);  // already there on a second window: fine
  WNDCLASSEXW canvas = sheet;
  canvas.lpfnWndProc = canvas_proc;
  canvas.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  canvas.lpszClassName = kCanvasClass;
  RegisterClassExW(&canvas);
}

}  // namespace

Win32SheetWindow::Win32SheetWindow(HWND owner, HFONT font) : owner_(owner) {
  RegisterClasses(&Win32SheetWindow::WindowProc, &Win32SheetWindow::CanvasProc);
  // Messages sent during this call arrive while window_ is still null, so WindowProc leaves them
  // to DefWindowProcW. The size is provisional: the first Show places the window anew.
  window_ = CreateWindowExW(0, kSheetClass, Utf8ToWide(kSheetTitlePrefix).c_str(), kSheetStyle,
                            CW_USEDEFAULT, CW_USEDEFAULT, kLargestStartWidth, kLargestStartHeight,
                            owner, nullptr, Instance(), this);
  if (window_ == nullptr) throw std::runtime_error("The sprite sheet window could not be created");
  CreateControls(font);
}

Win32SheetWindow::~Win32SheetWindow() {
  // Windows destroys an owned window with its owner, and WM_NCDESTROY clears window_, so there may
  // be nothing left to destroy here.
  if (window_ != nullptr) DestroyWindow(window_);
}

void Win32SheetWindow::CreateControls(HFONT font) {
  auto button = [&](const std::string& text, int id, DWORD style) {
    // For a child window the menu argument carries the control id, by which Button and OnCommand
    // know it. The size stays zero until LayOut.
    HWND control = CreateWindowExW(
        0, L"BUTTON", Utf8ToWide(text).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, 0, 0,
        0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
    // WM_SETFONT passes the handle alone, so the caller must keep the font alive as long as the
    // buttons.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  };
  // WS_GROUP on the first zoom and again on Play bounds the radio group, so checking one zoom
  // clears the other zooms.
  for (std::size_t i = 0; i < kSheetZooms.size(); ++i) {
    button(std::to_string(kSheetZooms[i]) + " ×", kZoomButtonId + static_cast<int>(i),
           BS_AUTORADIOBUTTON | BS_PUSHLIKE | (i == 0 ? WS_GROUP : 0));
  }
  button(kPlayCaption, kPlayButtonId, BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_GROUP);
  button(kOpenFolderCaption, kOpenFolderButtonId, BS_PUSHBUTTON);
  // The canvas receives its first messages before canvas_ is assigned, so its handlers work with
  // the handle they are given.
  canvas_ = CreateWindowExW(WS_EX_CLIENTEDGE, kCanvasClass, L"",
                            WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0, 0, 0, window_,
                            nullptr, Instance(), this);
  MeasureButtons(font);
  LayOut();
}

// A button is as wide as its design, or as its caption in the font needs.
void Win32SheetWindow::MeasureButtons(HFONT font) {
  // The two lists run in parallel. Their order, zooms, Play, Open, is the one LayOut relies on
  // when it indexes button_widths_.
  std::vector<int> ids;
  std::vector<int> widths;
  for (std::size_t i = 0; i < kSheetZooms.size(); ++i) {
    ids.push_back(kZoomButtonId + static_cast<int>(i));
    widths.push_back(kZoomButtonWidth);
  }
  ids.insert(ids.end(), {kPlayButtonId, kOpenFolderButtonId});
  widths.insert(widths.end(), {kPlayButtonWidth, kOpenButtonWidth});
  HDC dc = GetDC(window_);
  // The text must be measured in the buttons' own font, not the device context's default one.
  HGDIOBJ old = SelectObject(dc, font);
  button_widths_.clear();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    HWND button = Button(ids[i]);
    // The length leaves out the terminator, hence the extra character; the resize then cuts the
    // string to what was copied.
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(button)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(
        GetWindowTextW(button, caption.data(), static_cast<int>(caption.size()))));
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    // A zoom caption 40 pixels wide needs 56 and widens the 48-pixel button; one of 20 needs 36
    // and leaves it at 48.
    button_widths_.push_back(std::max(widths[i], static_cast<int>(extent.cx) + kCaptionPadding));
  }
  SelectObject(dc, old);
  ReleaseDC(window_, dc);
}

int Win32SheetWindow::ButtonRowWidth() const {
  // A gap comes before the first button and after each one: widths 48, 100 and 260 give 6 + 54 +
  // 106 + 266 = 432.
  int width = kGap;
  for (int button : button_widths_) width += button + kGap;
  return width;
}

void Win32SheetWindow::LayOut() {
  RECT client{};
  GetClientRect(window_, &client);
  if (button_widths_.size() != kSheetZooms.size() + 2) return;  // not measured yet
  int left = kGap;
  for (std::size_t i = 0; i < kSheetZooms.size(); ++i) {
    MoveWindow(Button(kZoomButtonId + static_cast<int>(i)), left, kGap, button_widths_[i],
               kButtonHeight, TRUE);
    left += button_widths_[i] + kGap;
  }
  const int play = button_widths_[kSheetZooms.size()];
  const int open = button_widths_.back();
  MoveWindow(Button(kPlayButtonId), left, kGap, play, kButtonHeight, TRUE);
  // Open sits at the right edge unless it would cover Play. With Play ending at 324 and Open 260
  // wide, a client of 800 puts it at 534; one of 500 would give 234, so it stays at 330.
  MoveWindow(Button(kOpenFolderButtonId),
             std::max(left + play + kGap, static_cast<int>(client.right) - kGap - open), kGap, open,
             kButtonHeight, TRUE);
  const int top = 2 * kGap + kButtonHeight;
  MoveWindow(canvas_, kGap, top, std::max(0, static_cast<int>(client.right) - 2 * kGap),
             std::max(0, static_cast<int>(client.bottom) - top - kGap), TRUE);
  UpdateScrollBars();
}

void Win32SheetWindow::Show(std::shared_ptr<SheetViewer> viewer) {
  // Worked out before viewer_ is replaced and the window shown. Showing the same sheet again in a
  // visible window keeps the place and size the user gave it. The viewer must not be null, since
  // ShowViewerState dereferences it.
  const bool new_sheet = !IsWindowVisible(window_) || viewer != viewer_;
  if (viewer != viewer_) {
    if (viewer_) viewer_->SetPlaying(false, 0);
    viewer_ = std::move(viewer);
    scroll_x_ = scroll_y_ = 0;
  }
  ShowViewerState();
  if (new_sheet) PlaceBesideOwner();
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
}

// Sized to the whole sheet as the owner's screen allows, never so narrow
// that a button's caption is cut, beside the main window.
void Win32SheetWindow::PlaceBesideOwner() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner_ != nullptr ? owner_ : window_, MONITOR_DEFAULTTONEAREST),
                  &monitor);
  RECT main{};
  if (owner_ != nullptr) GetWindowRect(owner_, &main);
  const int top = 2 * kGap + kButtonHeight;
  // This reverses LayOut's sums. A sheet shown at 320 x 200 asks for a client of 356 x 266, which
  // leaves a canvas of 344 x 224, the 24 extra each way being its edge and scroll bars.
  const SIZE wanted = FrameOf(viewer_->ShownWidth() + 2 * kGap + kCanvasAllowance,
                              viewer_->ShownHeight() + top + kGap + kCanvasAllowance);
  const SIZE least = FrameOf(ButtonRowWidth(), top + kGap + kCanvasAllowance);
  const ScreenRect place = SheetWindowPlace(RectOf(main), RectOf(monitor.rcWork), wanted.cx,
                                            wanted.cy, least.cx, least.cy);
  SetWindowPos(window_, nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32SheetWindow::ShowViewerState() {
  // Needs a viewer. BM_SETCHECK sends no click notification, so setting the buttons here does not
  // lead back into OnCommand.
  SetWindowTextW(window_, Utf8ToWide(viewer_->Title()).c_str());
  for (std::size_t i = 0; i < kSheetZooms.size(); ++i) {
    SendMessageW(Button(kZoomButtonId + static_cast<int>(i)), BM_SETCHECK,
                 kSheetZooms[i] == viewer_->Zoom() ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  SendMessageW(Button(kPlayButtonId), BM_SETCHECK, viewer_->Playing() ? BST_CHECKED : BST_UNCHECKED,
               0);
  UpdateScrollBars();
  InvalidateRect(canvas_, nullptr, FALSE);
}

void Win32SheetWindow::UpdateScrollBars() {
  if (!viewer_ || canvas_ == nullptr) return;
  RECT client{};
  GetClientRect(canvas_, &client);
  const std::pair<int, int> bars[] = {{SB_HORZ, viewer_->ShownWidth()},
                                      {SB_VERT, viewer_->ShownHeight()}};
  for (const auto& [bar, extent] : bars) {
    const int page = bar == SB_HORZ ? client.right : client.bottom;
    int& position = bar == SB_HORZ ? scroll_x_ : scroll_y_;
    // The reference writes the clamped value back to scroll_x_ or scroll_y_, so callers may set an
    // offset out of range and leave the correction to this line.
    position = std::clamp(position, 0, std::max(0, extent - page));
    // The range includes its last value, hence extent - 1. For an extent of 640 and a page of 400
    // the bar stops at 639 - 400 + 1 = 240, the same limit as the clamp.
    SCROLLINFO info{sizeof info,
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    0,
                    extent - 1,
                    static_cast<UINT>(std::max(page, 0)),
                    position,
                    0};
    SetScrollInfo(canvas_, bar, &info, TRUE);
  }
}

void Win32SheetWindow::Scroll(int bar, WPARAM request) {
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  // nTrackPos gives the thumb's full 32-bit position, where the message itself carries only 16
  // bits.
  GetScrollInfo(canvas_, bar, &info);
  int position = info.nPos;
  switch (LOWORD(request)) {
    case SB_LINEUP:
      position -= kLineStep;
      break;
    case SB_LINEDOWN:
      position += kLineStep;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    default:
      return;
  }
  (bar == SB_HORZ ? scroll_x_ : scroll_y_) = position;
  UpdateScrollBars();
  InvalidateRect(canvas_, nullptr, FALSE);
}

void Win32SheetWindow::OnCommand(int id) {
  if (!viewer_) return;
  // Zoom ids count up from 200 and Play is 210, so an eleventh zoom would take Play's id.
  if (id >= kZoomButtonId && id < kZoomButtonId + static_cast<int>(kSheetZooms.size())) {
    const int old_zoom = viewer_->Zoom();
    if (!viewer_->SetZoom(kSheetZooms[static_cast<std::size_t>(id - kZoomButtonId)])) return;
    // Scaling keeps the same picture point at the top left: going from zoom 2 to 4, offset 300
    // becomes 600. Multiplying first avoids losing the fraction of the zoom ratio.
    scroll_x_ = scroll_x_ * viewer_->Zoom() / old_zoom;
    scroll_y_ = scroll_y_ * viewer_->Zoom() / old_zoom;
    ShowViewerState();
  } else if (id == kPlayButtonId) {
    // The automatic check box has already flipped when the click arrives, so its state is the one
    // wanted.
    SetPlaying(SendMessageW(Button(kPlayButtonId), BM_GETCHECK, 0, 0) == BST_CHECKED);
  } else if (id == kOpenFolderButtonId && open_folder) {
    open_folder(viewer_->ExportFolder());
  }
}

void Win32SheetWindow::SetPlaying(bool playing) {
  if (!viewer_ || playing == viewer_->Playing()) return;
  // Timer ticks measure from this moment, matching the 0 passed to the viewer.
  play_start_ = GetTickCount64();
  viewer_->SetPlaying(playing, 0);
  if (playing) {
    SetTimer(window_, kPlayTimer, kPlayTickMs, nullptr);
  } else {
    KillTimer(window_, kPlayTimer);
  }
  // Closing the window also comes through here, without a click to change the button.
  SendMessageW(Button(kPlayButtonId), BM_SETCHECK, playing ? BST_CHECKED : BST_UNCHECKED, 0);
  InvalidateRect(canvas_, nullptr, FALSE);
}

LRESULT CALLBACK Win32SheetWindow::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  auto* sheet = WindowOwner<Win32SheetWindow>(window, message, l);
  if (sheet == nullptr || sheet->window_ == nullptr) return DefWindowProcW(window, message, w, l);
  return sheet->OnMessage(message, w, l);
}

LRESULT Win32SheetWindow::OnMessage(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(w) == BN_CLICKED) OnCommand(LOWORD(w));
      return 0;
    case WM_SIZE:
      LayOut();
      return 0;
    case WM_GETMINMAXINFO: {  // narrower would cut a caption
      const SIZE least = FrameOf(ButtonRowWidth(), 2 * kGap + kButtonHeight);
      reinterpret_cast<MINMAXINFO*>(l)->ptMinTrackSize = {least.cx, least.cy};
      return 0;
    }
    case WM_TIMER:
      // Passing elapsed time instead of counting ticks keeps the pace when timer messages come
      // late or are merged.
      if (w == kPlayTimer && viewer_ &&
          viewer_->Advance(static_cast<long long>(GetTickCount64() - play_start_))) {
        InvalidateRect(canvas_, nullptr, FALSE);
      }
      return 0;
    case WM_CLOSE:  // hidden, not destroyed: a click on the preview brings it back
      // Stops the timer too, so a hidden window does not go on ticking.
      SetPlaying(false);
      ShowWindow(window_, SW_HIDE);
      return 0;
    case WM_NCDESTROY:
      window_ = nullptr;
      break;
  }
  return DefWindowProcW(window_, message, w, l);
}

LRESULT CALLBACK Win32SheetWindow::CanvasProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  auto* sheet = WindowOwner<Win32SheetWindow>(window, message, l);
  if (sheet == nullptr) return DefWindowProcW(window, message, w, l);
  return sheet->OnCanvasMessage(window, message, w, l);
}

LRESULT Win32SheetWindow::OnCanvasMessage(HWND canvas, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT:
      PaintCanvas(canvas);
      return 0;
    case WM_HSCROLL:
      Scroll(SB_HORZ, w);
      return 0;
    case WM_VSCROLL:
      Scroll(SB_VERT, w);
      return 0;
    case WM_MOUSEWHEEL:
      // Scroll looks only at the low word, so a wheel message can pose as an arrow click of
      // kLineStep pixels.
      Scroll(SB_VERT, GET_WHEEL_DELTA_WPARAM(w) > 0 ? SB_LINEUP : SB_LINEDOWN);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers everything
  }
  return DefWindowProcW(canvas, message, w, l);
}

// The visible part of the picture, each pixel a zoom x zoom block; what lies
// beyond the picture in the application-workspace colour.
void Win32SheetWindow::PaintCanvas(HWND canvas) {
  PAINTSTRUCT paint{};
  // Needed even with no picture to draw: BeginPaint validates the update region, without which
  // WM_PAINT would keep coming.
  HDC dc = BeginPaint(canvas, &paint);
  RECT client{};
  GetClientRect(canvas, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_APPWORKSPACE));
  if (viewer_ && !viewer_->Picture().Empty()) {
    const Surface32& picture = viewer_->Picture();
    const int zoom = viewer_->Zoom();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.Width();
    info.bmiHeader.biHeight = -picture.Height();  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // The first visible pixel may be partly scrolled off. At zoom 4 and offset 10 it is pixel 2,
    // drawn from x = 8 - 10 = -2.
    const int source_left = scroll_x_ / zoom, source_top = scroll_y_ / zoom;
    // The 2 covers partial pixels at both ends: at zoom 4, offset 3 and a client 102 wide, pixels
    // 0 to 26 show, which is 102 / 4 + 2 = 27.
    const int source_width =
        std::min(picture.Width() - source_left, static_cast<int>(client.right) / zoom + 2);
    const int source_height =
        std::min(picture.Height() - source_top, static_cast<int>(client.bottom) / zoom + 2);
    if (source_width > 0 && source_height > 0) {
      SetStretchBltMode(dc, COLORONCOLOR);  // nearest neighbour
      // StretchDIBits counts the source rectangle's y from the bottom row,
      // a top-down DIB's too.
      const int source_y = picture.Height() - source_top - source_height;
      // For a picture 100 rows high showing 20 rows from row 10, source_y is 70.
      StretchDIBits(dc, source_left * zoom - scroll_x_, source_top * zoom - scroll_y_,
                    source_width * zoom, source_height * zoom, source_left, source_y, source_width,
                    source_height, picture.Pixels().data(), &info, DIB_RGB_COLORS, SRCCOPY);
    }
  }
  EndPaint(canvas, &paint);
}

}  // namespace orlanvex
