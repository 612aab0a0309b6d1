/*
 * Builds the main window from plain Win32 controls and connects it to FormLogic. WindowProc finds
 * the form behind a window handle, and OnMessage turns clicks, drops, F1 and closing into
 * FormLogic calls; the logic answers through the view methods further down. Control ids, controls_
 * and kFormLayout share one order, so an index into one serves the others. Work for the window's
 * thread waits in a queue behind a mutex until a posted message has it run. The window must exist
 * before the controls, and the controls before any text or state is shown.
 */
#include "window/win32/form_window.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <uxtheme.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/file_manager.h"
#include "platform/wide_text.h"
#include "window/core/form_texts.h"
#include "window/core/sheet_viewer.h"
#include "window/win32/window_font.h"
#include "window/win32/window_owner.h"

namespace orlanvex {

namespace {

constexpr wchar_t kFormClass[] = L"OrlanvexForm";
constexpr wchar_t kPreviewClass[] = L"OrlanvexPreview";
constexpr int kWindowFontHeight = 11;  // Tahoma 8 pt at 96 dots per inch
constexpr int kLogFontHeight = 9;
// The check boxes hold the longest captions, wider in Wine's hinted Tahoma
// than their row leaves beside the buttons at the window's height.
constexpr int kCheckBoxFontHeight = 10;
// In characters: the longest path Windows accepts, with its terminating null.
constexpr DWORD kLongestPath = 32768;
// A drop-down's window spans its open list: this many items below its field.
constexpr int kChoiceListItems = 12;
// Posted by CallOnWindowThread: calls wait for the window's thread.
constexpr UINT kWindowThreadCall = WM_APP + 1;
constexpr COLORREF kConvertingColour = RGB(0xFF, 0xFF, 0x00);  // yellow
constexpr COLORREF kPassedColour = RGB(0x00, 0xFF, 0x00);      // lime
constexpr COLORREF kErrorBarColour = RGB(0xFF, 0x00, 0x00);
// FrameFor and CreateMainWindow must use the same style, or the computed frame would not match the
// real one. WS_CLIPCHILDREN keeps the form's background painting off its controls.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                             WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;

// The frame around a client area of that size.
SIZE FrameFor(ClientSize client) {
  // AdjustWindowRectEx grows the rectangle outwards, so left and top turn negative and the size is
  // a difference. With borders of 8 and a top of 31, a client area of 640 by 480 gives -8, -31,
  // 648, 488: a window of 656 by 519.
  RECT frame{0, 0, client.width, client.height};
  AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

HINSTANCE Instance() {
  return GetModuleHandleW(nullptr);
}

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD ex_style;
};

// Maps a layout kind to the window class and styles CreateControls passes to CreateWindowExW. A
// new kind needs a case here, or it becomes a plain static control.
ControlClass ClassFor(ControlKind kind) {
  constexpr DWORD child = WS_CHILD | WS_VISIBLE;
  switch (kind) {
    case ControlKind::kPathBox:
      // A read-only edit box asks for its colours with WM_CTLCOLORSTATIC, not WM_CTLCOLOREDIT; the
      // slot marks in OnMessage depend on that.
      return {L"EDIT", child | WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY, WS_EX_CLIENTEDGE};
    case ControlKind::kPicker:
    case ControlKind::kButton:
      return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON, 0};
    case ControlKind::kPreview:
      return {kPreviewClass, child, 0};
    case ControlKind::kLog:
      // ES_WANTRETURN leaves Enter to the log as a line break; otherwise the dialog key handling
      // in the message loop would take it for the default button.
      return {L"EDIT",
              child | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
              WS_EX_CLIENTEDGE};
    case ControlKind::kLabel:
      return {L"STATIC", child | SS_LEFT, 0};
    case ControlKind::kExportBox:
      return {L"EDIT", child | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::kCheckBox:
      // An automatic check box flips its own mark, so a click needs no code here and the state is
      // read back with BM_GETCHECK.
      return {L"BUTTON", child | WS_TABSTOP | BS_AUTOCHECKBOX, 0};
    case ControlKind::kBar:
      return {PROGRESS_CLASSW, child | PBS_SMOOTH, 0};
    case ControlKind::kChoice:
      return {WC_COMBOBOXW, child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    case ControlKind::kTable:  // shown in pack mode only
      return {WC_LISTVIEWW, WS_CHILD | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS,
              WS_EX_CLIENTEDGE};
  }
  return {L"STATIC", child, 0};
}

void RegisterClasses(WNDPROC form_proc, WNDPROC preview_proc) {
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = form_proc;
  form.hInstance = Instance();
  form.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  form.hIcon = LoadIconW(Instance(), L"MAINICON");
  // A system colour index plus one stands for a brush in a window class, so there is nothing to
  // create or free.
  form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  form.lpszClassName = kFormClass;
  RegisterClassExW(&form);  // already there on a second window: fine
  WNDCLASSEXW preview{};
  preview.cbSize = sizeof preview;
  preview.lpfnWndProc = preview_proc;
  preview.hInstance = Instance();
  preview.hCursor = form.hCursor;
  preview.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  preview.lpszClassName = kPreviewClass;
  RegisterClassExW(&preview);
}

// The log's line breaks are CR LF.
std::wstring WithCrLf(const std::string& lines) {
  // Expects bare LF breaks: "a\nb" becomes "a\r\nb", while a CR already present would be doubled.
  // The extra sixteenth reserved below is only a guess at the number of breaks, and the string
  // grows if there are more.
  std::wstring wide = Utf8ToWide(lines);
  std::wstring text;
  text.reserve(wide.size() + wide.size() / 16);
  for (wchar_t c : wide) {
    if (c == L'\n') text += L'\r';
    text += c;
  }
  return text;
}

std::wstring WindowText(HWND control) {
  // One more than the length, as GetWindowTextW also writes a terminating null. The reported
  // length may exceed the real one, so the text is cut to the count actually copied; a failure
  // gives an empty string.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  const int n = GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(n > 0 ? n : 0));
  return text;
}

}  // namespace

// The form is its own view: FormLogic receives this same object as FormView and PackView, so what
// the logic asks of its view arrives in the methods below.
Win32Form::Win32Form(WindowEnvironment environment)
    : FormLogic(static_cast<FormView&>(*this), std::move(environment),
                static_cast<PackView*>(this)) {
  // Registers the progress bar, list view and tooltip classes, which must exist before
  // CreateControls makes windows of them.
  INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS |
                                                 ICC_BAR_CLASSES | ICC_TAB_CLASSES |
                                                 ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&common);
  RegisterClasses(&Win32Form::WindowProc, &Win32Form::PreviewProc);
  // Made before the window, since CreateControls hands the fonts to the controls. The form owns
  // these fonts and brushes until its destructor deletes them.
  font_ = MakeWindowFont(kWindowFontHeight);
  log_font_ = MakeWindowFont(kLogFontHeight);
  check_box_font_ = MakeWindowFont(kCheckBoxFontHeight);
  converting_brush_ = CreateSolidBrush(kConvertingColour);
  passed_brush_ = CreateSolidBrush(kPassedColour);
  // The dialogs and boxes are function members with the real ones as defaults. Callers go through
  // the members, so assigning another function replaces the dialog without touching the logic.
  ask_for_file = [this](std::string_view title, const std::string& folder) {
    return ShowOpenDialog(title, folder, kDialogFilterName, kDialogFilterPattern);
  };
  ask_for_unit_file = [this](std::string_view title, const std::string& folder) {
    return ShowOpenDialog(title, folder, kUnitDialogFilterName, kUnitDialogFilterPattern);
  };
  ask_for_palette_file = [this](std::string_view title, const std::string& folder) {
    return ShowOpenDialog(title, folder, kPaletteDialogFilterName, kPaletteDialogFilterPattern);
  };
  ask_for_folder = [this](std::string_view title, const std::string& folder) {
    return ShowFolderDialog(title, folder);
  };
  open_in_file_manager = ShowInFileManager;
  // MessageBoxW is modal to the form but runs a message loop of its own, so the form's timers,
  // painting and posted calls still come in while the box is open.
  report_error = [this](const std::string& text) {
    MessageBoxW(window_, Utf8ToWide(text).c_str(), Utf8ToWide(kApplicationTitle).c_str(),
                MB_OK | MB_ICONERROR);
  };
  show_help = [this](const std::string& text) {
    MessageBoxW(window_, Utf8ToWide(text).c_str(), Utf8ToWide(kHelpTitle).c_str(),
                MB_OK | MB_ICONINFORMATION);
  };
  CreateMainWindow();
  CreateControls();
  SetTexts();
  ShowInitialState();
  // FormCreate: the design caption gains the processor's name.
  SetWindowTextW(window_, Utf8ToWide(WindowTitle()).c_str());
}

Win32Form::~Win32Form() {
  StopRun();
  sheet_window_.reset();  // an owned window goes before its owner
  // Already null if the window was closed earlier, as WM_NCDESTROY clears it, so it is not
  // destroyed twice.
  if (window_ != nullptr) DestroyWindow(window_);
  // Deleted only after the windows are gone, because controls keep using the font handles they
  // were given.
  for (HGDIOBJ object :
       {static_cast<HGDIOBJ>(font_), static_cast<HGDIOBJ>(log_font_),
        static_cast<HGDIOBJ>(check_box_font_), static_cast<HGDIOBJ>(converting_brush_),
        static_cast<HGDIOBJ>(passed_brush_)}) {
    if (object != nullptr) DeleteObject(object);
  }
}

// The client area is the one the window was closed with (the design's the
// first time), whatever the frame's size, within the work area; the window
// opens centred on it.
void Win32Form::CreateMainWindow() {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const SIZE frame = FrameFor(StartSize());
  const SIZE least = FrameFor({});
  // The least size wins over the work area: on a very small screen the window reaches past the
  // edge instead of shrinking below its minimum.
  const int width = std::max(least.cx, std::min(frame.cx, work.right - work.left));
  const int height = std::max(least.cy, std::min(frame.cy, work.bottom - work.top));
  // In a work area 1920 wide starting at 0, a window 800 wide opens at 560. The max with 0 puts a
  // window larger than the area at its top left corner, so the caption stays in reach.
  const int left = work.left + std::max(0, static_cast<int>(work.right - work.left - width) / 2);
  const int top = work.top + std::max(0, static_cast<int>(work.bottom - work.top - height) / 2);
  // The last argument travels with the creation message and lets the window procedure connect the
  // handle with this form. Messages sent during the call still find window_ null and get the
  // default handling.
  window_ = CreateWindowExW(0, kFormClass, Utf8ToWide(kDesignCaption).c_str(), kFormStyle, left,
                            top, width, height, nullptr, nullptr, Instance(), this);
  if (window_ == nullptr) throw std::runtime_error("The window could not be created");
  DragAcceptFiles(window_, TRUE);
}

// In table order, which is the tab order.
void Win32Form::CreateControls() {
  for (std::size_t i = 0; i < kFormLayout.size(); ++i) {
    const ControlPlace& place = kFormLayout[i];
    const ControlClass kind = ClassFor(place.kind);
    // The id is the table index plus kFirstControlId; OnCommand takes it apart again. The form is
    // passed as creation data here too, which the preview's own window procedure needs to find it.
    HWND control = CreateWindowExW(
        kind.ex_style, kind.name, L"", kind.style, place.left, place.top, place.width, place.height,
        window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + i)), Instance(),
        this);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(place.kind)), FALSE);
    controls_[i] = control;
  }
  LayOutControls();  // first: a drop-down's field is measured with its list's room
  FitChoiceHeight();
  SendMessageW(Control(FormControl::kLog), EM_SETLIMITTEXT, 0, 0);  // no 32 K limit on the log
  SendMessageW(Control(FormControl::kProgressBar), PBM_SETRANGE32, 0, kProgressMax);
  SetUpPackTable();
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_,
                             nullptr, Instance(), nullptr);
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    TTTOOLINFOW tool{};
    // The shorter structure size is accepted by older common controls as well, which reject the
    // full one.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // uId holds the box's window handle, and the tooltip watches that box's mouse messages itself,
    // so nothing has to be relayed to it.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(Control(SlotPathBox(slot)));
    tool.lpszText = tooltips_[slot - 1].data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void Win32Form::SetTexts() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    SetWindowTextW(Control(SlotPicker(slot)), Utf8ToWide(kPickerCaption).c_str());
  }
  const std::pair<FormControl, const char*> texts[] = {
      {FormControl::kConvert, kConvertCaption},
      {FormControl::kReset, kResetCaption},
      {FormControl::kExportLabel, kExportLabel},
      {FormControl::kExportName, kDefaultExportName},
      {FormControl::kGifCopy, kGifCopyCaption},
      {FormControl::kNearBlack, kNearBlackCaption},
      {FormControl::kPack, kPackCaption},
      {FormControl::kUnit, kUnitCaption},
      {FormControl::kStop, kStopCaption},
      {FormControl::kOpenExportRoot, kOpenFolderCaption},
      {FormControl::kRemoveStale, kRemoveStaleCaption}};
  for (const auto& [control, text] : texts) {
    SetWindowTextW(Control(control), Utf8ToWide(text).c_str());
  }
  SetWindowTextW(Control(FormControl::kCivPicker), Utf8ToWide(kPickerCaption).c_str());
  // BM_SETCHECK sends no BN_CLICKED, so setting these starting states does not reach OnCommand.
  SendMessageW(Control(FormControl::kGifCopy), BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessageW(Control(FormControl::kNearBlack), BM_SETCHECK, BST_CHECKED, 0);
}

ClientSize Win32Form::ClientArea() const {
  // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
  RECT client{};
  GetClientRect(window_, &client);
  return {static_cast<int>(client.right), static_cast<int>(client.bottom)};
}

// A drop-down's closed height is its field's, which the font decides: the
// field gets the table's height whatever the font. Wine reads back an item
// height 2 above the one set, so the field is measured again after each try.
void Win32Form::FitChoiceHeight() {
  HWND choice = Control(FormControl::kCivColours);
  const int wanted = PlaceOf(FormControl::kCivColours).height;
  // Bounded, so a control that never settles on the wanted height cannot hold up the start.
  for (int attempt = 0; attempt < 3; ++attempt) {
    RECT field{};
    GetWindowRect(choice, &field);
    const int off = wanted - static_cast<int>(field.bottom - field.top);
    if (off == 0) return;
    // Item -1 is the closed field, not a row of the list. With 21 wanted and 24 measured, off is
    // -3 and an item height of 18 becomes 15.
    const auto item = static_cast<int>(SendMessageW(choice, CB_GETITEMHEIGHT, -1, 0));
    SendMessageW(choice, CB_SETITEMHEIGHT, -1, item + off);
  }
}

// The geometry table's places for the size the window has now, moved
// together so that the window is drawn once. A drop-down's window takes its
// list's room below its field.
void Win32Form::LayOutControls() {
  const ClientSize client = ClientArea();
  HDWP moves = BeginDeferWindowPos(static_cast<int>(kFormLayout.size()));
  for (std::size_t i = 0; i < kFormLayout.size(); ++i) {
    ControlRect place = PlaceIn(static_cast<FormControl>(i), client, mode_);
    // With room for 12 items a field 21 high gets a window of 21 * 13 = 273; the closed control
    // still shows only its field.
    if (kFormLayout[i].kind == ControlKind::kChoice) place.height *= 1 + kChoiceListItems;
    if (moves != nullptr) {
      // Each call may return a different handle, so the result replaces the old one. Null means
      // the whole batch was given up: the remaining rounds then skip their moves, and there is
      // nothing left to end.
      moves = DeferWindowPos(moves, controls_[i], nullptr, place.left, place.top, place.width,
                             place.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  if (moves != nullptr) EndDeferWindowPos(moves);
  // Comes after the moves, so the columns are fitted to the table's new width.
  FitPackColumns();
  HideRowTip();
}

// The size kept is the window's own, not a maximised or minimised one.
void Win32Form::KeepSettings() {
  // Must run while the window still exists, as it measures it; both callers destroy the window
  // only afterwards.
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  ClientSize size = ClientArea();
  // The normal position is an outer rectangle, so the frame of an empty client area is taken off:
  // 656 by 519 less 16 by 39 is 640 by 480. If the placement cannot be read, the current client
  // area is kept.
  if ((IsZoomed(window_) || IsIconic(window_)) && GetWindowPlacement(window_, &placement)) {
    const SIZE frame = FrameFor({0, 0});
    size = {static_cast<int>(placement.rcNormalPosition.right - placement.rcNormalPosition.left) -
                frame.cx,
            static_cast<int>(placement.rcNormalPosition.bottom - placement.rcNormalPosition.top) -
                frame.cy};
  }
  WindowClosing(size);
}

HFONT Win32Form::FontFor(ControlKind kind) const {
  if (kind == ControlKind::kLog) return log_font_;
  if (kind == ControlKind::kCheckBox) return check_box_font_;
  return font_;
}

HWND Win32Form::Control(FormControl control) const {
  // at() throws on an index outside the table rather than returning a stray handle.
  return controls_.at(IndexOf(control));
}

// ---- Messages ----

LRESULT CALLBACK Win32Form::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  auto* form = WindowOwner<Win32Form>(window, message, l);
  // window_ is null until CreateWindowExW returns and again after WM_NCDESTROY. Messages from
  // those times stop here, so the handlers never lay out controls that do not exist yet.
  if (form == nullptr || form->window_ == nullptr) return DefWindowProcW(window, message, w, l);
  return form->OnMessage(message, w, l);
}

// A case that returns has dealt with the message; one that breaks lets Windows do its usual work
// as well.
LRESULT Win32Form::OnMessage(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(w) == BN_CLICKED) OnCommand(LOWORD(w));
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(l), l);
    case WM_CTLCOLORSTATIC:
      // The returned brush fills the box, while SetBkColor colours the strip behind the letters,
      // which would otherwise keep another colour. Unmarked boxes and other static controls get
      // the default.
      if (HBRUSH brush = SlotBrush(reinterpret_cast<HWND>(l))) {
        SetBkColor(reinterpret_cast<HDC>(w),
                   brush == converting_brush_ ? kConvertingColour : kPassedColour);
        return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_TIMER:
      if (w == kRowTipTimer) HideRowTip();
      return 0;
    case WM_MOVE:  // the tooltip stands where the row stood on the screen
      HideRowTip();
      break;
    case WM_SIZE:
      // A minimised window has no client area worth laying out; restoring it sends another
      // WM_SIZE.
      if (w != SIZE_MINIMIZED) LayOutControls();
      return 0;
    case WM_GETMINMAXINFO: {
      const SIZE least = FrameFor({});
      reinterpret_cast<MINMAXINFO*>(l)->ptMinTrackSize = {least.cx, least.cy};
      return 0;
    }
    case WM_HELP:  // F1, wherever the focus is
      HelpRequested();
      return TRUE;
    case WM_DROPFILES:
      OnDropFiles(reinterpret_cast<HDROP>(w));
      return 0;
    case WM_CLOSE:
      // If the logic refuses, returning 0 without destroying anything keeps the window open.
      if (CloseRequested()) {
        KeepSettings();
        DestroyWindow(window_);
      }
      return 0;
    case kWindowThreadCall:
      RunWaitingCalls();
      return 0;
    case WM_DESTROY:
      // Ends RunMessageLoop with exit code 0 once the window is destroyed.
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      // The last message a window receives. The null tells the destructor, CloseWindow and
      // HandleWaitingEvents that there is no window left to use.
      window_ = nullptr;
      break;
  }
  return DefWindowProcW(window_, message, w, l);
}

void Win32Form::OnCommand(int id) {
  // An id below the first control's turns into a huge unsigned number, so the single comparison
  // below rejects ids on both sides of the table.
  const std::size_t index = static_cast<std::size_t>(id - kFirstControlId);
  if (index >= kFormLayout.size()) return;
  const auto control = static_cast<FormControl>(index);
  // The pack mode gets the command first; the cases below see only what it does not take.
  if (OnPackCommand(control)) return;
  if (control == FormControl::kConvert) {
    ConvertClicked();
  } else if (control == FormControl::kReset) {
    ResetClicked();
  } else if (control == FormControl::kCivPicker) {
    CivPickerClicked();
  } else if (kFormLayout[index].kind == ControlKind::kPicker) {
    // Relies on the slot pickers standing side by side in the table: if the first is at index 4,
    // index 6 means slot 3. The civ picker is handled above because this sum would give it a
    // meaningless slot.
    PickerClicked(static_cast<int>(index - IndexOf(SlotPicker(1))) + 1);
  }
}

// A drop lands on the main window: the path box under its point, if any,
// and every file it carries go to FormLogic, which decides the slots.
void Win32Form::OnDropFiles(HDROP drop) {
  POINT at{};
  DragQueryPoint(drop, &at);
  // The index 0xFFFFFFFF asks for the number of files instead of a name.
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  std::vector<std::string> files;
  for (UINT i = 0; i < count; ++i) {
    std::wstring file(kLongestPath, L'\0');
    // The returned length leaves out the terminating null, so resizing to it gives exactly the
    // path. A name that cannot be read is skipped and the others still count.
    const UINT length = DragQueryFileW(drop, i, file.data(), kLongestPath);
    if (length == 0) continue;
    file.resize(length);
    files.push_back(WideToUtf8(file));
  }
  // Frees the drop's memory, so the point and all names must have been copied out by now.
  DragFinish(drop);
  if (files.empty()) return;
  // 0 means the drop hit no path box; slots count from 1.
  int on_slot = 0;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const ControlRect box = PlaceIn(SlotPathBox(slot), ClientArea());
    // Left and top edges belong to the box, right and bottom do not, so boxes that touch never
    // share a point. Both sides are in client coordinates.
    if (at.x >= box.left && at.x < box.left + box.width && at.y >= box.top &&
        at.y < box.top + box.height) {
      on_slot = slot;
    }
  }
  FilesDropped(on_slot, files);
}

// The brush of a marked slot's path box; nullptr lets the system draw it plain.
HBRUSH Win32Form::SlotBrush(HWND box) {
  // Runs for whatever control sent WM_CTLCOLORSTATIC; labels match no path box and end at the
  // final nullptr.
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (Control(SlotPathBox(slot)) != box) continue;
    switch (marks_[slot - 1]) {
      case SlotMark::kConverting:
        return converting_brush_;
      case SlotMark::kPassed:
        return passed_brush_;
      case SlotMark::kPlain:
        return nullptr;
    }
  }
  return nullptr;
}

LRESULT CALLBACK Win32Form::PreviewProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  auto* form = WindowOwner<Win32Form>(window, message, l);
  // Without a form yet, even painting falls through to the default procedure, which fills the
  // preview with its class's black brush.
  if (message == WM_PAINT && form != nullptr) {
    form->PaintPreview(window);
    return 0;
  }
  if (message == WM_LBUTTONDOWN && form != nullptr) {
    form->PreviewClicked();
    return 0;
  }
  return DefWindowProcW(window, message, w, l);
}

// Black, with the bitmap centred at scale 1; its alpha is not drawn.
void Win32Form::PaintPreview(HWND window) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(window, &paint);
  RECT client{};
  GetClientRect(window, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  if (!preview_.Empty()) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = preview_.Width();
    info.bmiHeader.biHeight = -preview_.Height();  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // A bitmap 60 wide in a view 200 wide starts at 70. One larger than the view gets a negative
    // start and loses about the same on both sides.
    const int left = (client.right - preview_.Width()) / 2;
    const int top = (client.bottom - preview_.Height()) / 2;
    // Pixels of 32 bits need no padding at the end of a row, so the bitmap's memory can be passed
    // as it is.
    SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(preview_.Width()),
                      static_cast<DWORD>(preview_.Height()), 0, 0, 0,
                      static_cast<UINT>(preview_.Height()), preview_.Pixels().data(), &info,
                      DIB_RGB_COLORS);
  }
  EndPaint(window, &paint);
}

// ---- FormView ----

std::string Win32Form::SlotText(int slot) {
  return WideToUtf8(WindowText(Control(SlotPathBox(slot))));
}

// The box scrolls to the caret, put at the start: the slot's name.
void Win32Form::ShowSlotText(int slot, const std::string& text) {
  HWND box = Control(SlotPathBox(slot));
  SetWindowTextW(box, Utf8ToWide(text).c_str());
  SendMessageW(box, EM_SETSEL, 0, 0);
  SendMessageW(box, EM_SCROLLCARET, 0, 0);
}

void Win32Form::ShowSlotTooltip(int slot, const std::string& text) {
  tooltips_[slot - 1] = Utf8ToWide(text);
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = window_;
  // The window and this handle together identify the tool, so both must equal what CreateControls
  // registered.
  tool.uId = reinterpret_cast<UINT_PTR>(Control(SlotPathBox(slot)));
  tool.lpszText = tooltips_[slot - 1].data();
  SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Win32Form::ShowSlotMark(int slot, SlotMark mark) {
  // Stored before the redraw is asked for: repainting sends WM_CTLCOLORSTATIC, and SlotBrush then
  // reads the mark from here.
  marks_[slot - 1] = mark;
  InvalidateRect(Control(SlotPathBox(slot)), nullptr, TRUE);
}

std::string Win32Form::ExportText() {
  return WideToUtf8(WindowText(Control(FormControl::kExportName)));
}

void Win32Form::ShowExportText(const std::string& text) {
  SetWindowTextW(Control(FormControl::kExportName), Utf8ToWide(text).c_str());
}

bool Win32Form::RemoveStaleChecked() {
  return SendMessageW(Control(FormControl::kRemoveStale), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Form::ShowRemoveStale(bool checked) {
  SendMessageW(Control(FormControl::kRemoveStale), BM_SETCHECK,
               checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32Form::ShowCivChoices(const std::vector<std::string>& items, int selected) {
  HWND choice = Control(FormControl::kCivColours);
  // Emptied first, so a second call replaces the choices instead of adding to them.
  SendMessageW(choice, CB_RESETCONTENT, 0, 0);
  for (const std::string& item : items) {
    SendMessageW(choice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(item).c_str()));
  }
  SendMessageW(choice, CB_SETCURSEL, selected, 0);
}

int Win32Form::CivChoiceSelected() {
  // Gives CB_ERR, which is -1, when nothing is selected.
  return static_cast<int>(SendMessageW(Control(FormControl::kCivColours), CB_GETCURSEL, 0, 0));
}

bool Win32Form::GifCopyChecked() {
  return SendMessageW(Control(FormControl::kGifCopy), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool Win32Form::NearBlackChecked() {
  return SendMessageW(Control(FormControl::kNearBlack), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Form::EnableCommands(bool enabled) {
  EnableWindow(Control(FormControl::kConvert), enabled);
  EnableWindow(Control(FormControl::kReset), enabled);
}

void Win32Form::AddLogLines(const std::string& lines) {
  HWND log = Control(FormControl::kLog);
  std::wstring text = WithCrLf(lines);
  const int length = GetWindowTextLengthW(log);
  // The break goes in front of the new lines, not after them, so the log never gains an empty last
  // line: "a" followed by "b" reads "a\r\nb", and the first entry gets no break.
  if (length > 0) text.insert(0, L"\r\n");
  // An empty selection at the end turns the replacement into an append; without it, text the user
  // had selected would be overwritten.
  SendMessageW(log, EM_SETSEL, static_cast<WPARAM>(length), length);
  SendMessageW(log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageW(log, EM_SCROLLCARET, 0, 0);
}

void Win32Form::ClearLog() {
  SetWindowTextW(Control(FormControl::kLog), L"");
}

void Win32Form::ShowProgress(int position) {
  SendMessageW(Control(FormControl::kProgressBar), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

// A themed bar draws its chunk from the theme, which keeps it blue where the
// theme has no error look for it (Wine's): in its error state the bar drops
// its theme and draws in its own colour, red with or without visual styles.
// The state is still set, for whatever reads it.
void Win32Form::ShowProgressError(bool error) {
  HWND bar = Control(FormControl::kProgressBar);
  // A null name gives the bar its normal theme back. The theme has to go before the colour can
  // show, as a themed bar ignores PBM_SETBARCOLOR.
  SetWindowTheme(bar, error ? L" " : nullptr, error ? L" " : nullptr);
  SendMessageW(bar, PBM_SETSTATE, error ? PBST_ERROR : PBST_NORMAL, 0);
  SendMessageW(bar, PBM_SETBARCOLOR, 0, error ? kErrorBarColour : CLR_DEFAULT);
}

void Win32Form::PaintSprite(const Surface32& sprite) {
  preview_ = sprite;
  // No erasing is needed, since PaintPreview fills the whole area itself; erasing first would only
  // add flicker.
  InvalidateRect(Control(FormControl::kPreview), nullptr, FALSE);
}

void Win32Form::PaintBlank() {
  preview_.Clear(kOpaqueBlack);
  InvalidateRect(Control(FormControl::kPreview), nullptr, FALSE);
}

void Win32Form::ShowSpriteSheet(std::shared_ptr<SheetViewer> viewer) {
  // Made on first use and kept for later sheets. It is owned by window_ and borrows font_, so the
  // destructor must drop it before either.
  if (!sheet_window_) {
    sheet_window_ = std::make_unique<Win32SheetWindow>(window_, font_);
    sheet_window_->open_folder = [this](const std::string& folder) { OpenFolderClicked(folder); };
  }
  sheet_window_->Show(std::move(viewer));
}

bool Win32Form::OpenInFileManager(const std::string& folder, const std::string& search_path) {
  return open_in_file_manager(folder, search_path);
}

// Empties the message queue without waiting, so long work on this thread can keep the window
// alive. Handlers run inside this call, so a caller must expect its state to have changed, even
// the window to be gone.
void Win32Form::HandleWaitingEvents() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the main loop to see
      return;
    }
    // Tested for each message, because the one before may have destroyed the window.
    if (window_ != nullptr && IsDialogMessageW(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// A message for each call: a call posted while the window is gone is lost
// with the window, as nothing is left to show it.
void Win32Form::CallOnWindowThread(std::function<void()> call) {
  {
    // The call is queued before its message is posted, so the message cannot arrive ahead of it.
    // The lock ends before the posting.
    const std::lock_guard lock(calls_mutex_);
    calls_.push_back(std::move(call));
  }
  PostMessageW(window_, kWindowThreadCall, 0, 0);
}

void Win32Form::RunWaitingCalls() {
  std::vector<std::function<void()>> calls;
  {
    const std::lock_guard lock(calls_mutex_);
    // The queue is taken over under the lock but run outside it, in posting order, so a call may
    // itself use CallOnWindowThread without blocking. One message may run several calls; the
    // messages left over then find the queue empty.
    calls.swap(calls_);
  }
  for (const auto& call : calls) call();
}

std::optional<std::string> Win32Form::AskForFile(std::string_view title,
                                                 const std::string& folder) {
  return ask_for_file(title, folder);
}

std::optional<std::string> Win32Form::AskForPaletteFile(std::string_view title,
                                                        const std::string& folder) {
  return ask_for_palette_file(title, folder);
}

std::optional<std::string> Win32Form::ShowOpenDialog(std::string_view title,
                                                     const std::string& folder,
                                                     std::string_view filter_name,
                                                     std::string_view filter_pattern) {
  // "name\0pattern\0\0", as the dialog wants its filter.
  std::wstring filter = Utf8ToWide(filter_name);
  filter += L'\0';
  filter += Utf8ToWide(filter_pattern);
  // The string's own terminator supplies the second closing null.
  filter += L'\0';
  // The dialog structure holds bare pointers, so these strings need names that outlive the
  // GetOpenFileNameW call.
  const std::wstring wide_title = Utf8ToWide(title);
  const std::wstring initial = Utf8ToWide(folder);
  std::wstring file(kLongestPath, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window_;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = kLongestPath;
  dialog.lpstrTitle = wide_title.c_str();
  // Null instead of an empty name leaves the starting folder to the dialog.
  dialog.lpstrInitialDir = initial.empty() ? nullptr : initial.c_str();
  dialog.Flags =
      OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  // False covers both a cancelled dialog and a failed one; the caller sees no file in either case.
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  // The buffer is still 32768 characters long, so it is cut at the first null before conversion.
  file.resize(wcslen(file.c_str()));
  return WideToUtf8(file);
}

void Win32Form::ShowErrorBox(const std::string& text) {
  report_error(text);
}

void Win32Form::ShowHelp(const std::string& text) {
  show_help(text);
}

void Win32Form::CloseWindow() {
  // Unlike WM_CLOSE, this does not ask CloseRequested; a window already gone is left alone.
  if (window_ == nullptr) return;
  KeepSettings();
  DestroyWindow(window_);
}

int RunMessageLoop(HWND window) {
  MSG message{};
  // GetMessageW gives 0 for WM_QUIT and -1 for an error, and both end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // IsDialogMessageW provides the Tab and arrow keys between controls and has then already
    // dispatched the message. The window may be destroyed while messages still wait, hence the
    // test before it.
    if (IsWindow(window) && IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The exit code given to PostQuitMessage.
  return static_cast<int>(message.wParam);
}

}  // namespace orlanvex
