// orlanvex.exe's window made larger under Wine: every control takes the
// place the geometry table gives it at that size, and never less than the
// design's; a 40-unit pack's table then shows every column, its failed unit
// first on a click of State's heading, drawn apart, with its reason on hover
// and on selection; F1 opens the help; the size, the export name and the
// stale sprites' box come back at the next start.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_text.h"
#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "support/temp_dir.h"
#include "support/window_pack.h"
#include "window/core/form_layout.h"
#include "window/core/form_texts.h"
#include "window/core/pack_rows.h"
#include "window/win32/form_window.h"
#include "window_capture.h"

namespace orlanvex::test {
namespace {

constexpr int kCellText = 1024;
constexpr int kUnits = 40;
constexpr int kFailedUnit = 17;

// Where the control stands in its parent's client area.
ControlRect PlaceOfControl(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Gives the window a client area of that size, as a drag of its frame would,
// at the screen's top left, so that all of it is on the screen.
void ResizeClient(HWND window, ClientSize size) {
  RECT frame{0, 0, size.width, size.height};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE, 0);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOZORDER);
}

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

class Win32ResizedWindow : public ::testing::Test {
 protected:
  WindowEnvironment Environment() const {
    WindowEnvironment env;
    env.run.program_folder = env.run.converter_folder = program.Folder();
    env.run.converter = ConverterKind::kBuiltin;
    env.settings_file = {
        settings.Folder() + "Orlanvex\\window.txt", settings.Folder(), "APPDATA", {}};
    return env;
  }
  static std::string Cell(Win32Form& form, int row, int column) {
    wchar_t text[kCellText] = {};
    ListView_GetItemText(form.Control(FormControl::kPackTable), row, column, text, kCellText);
    return WideToUtf8(text);
  }
  static std::string RowTipText(Win32Form& form) {
    wchar_t text[kCellText] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = form.Window();
    tool.lpszText = text;
    SendMessageW(form.PackRowTip(), TTM_GETTEXTW, kCellText, reinterpret_cast<LPARAM>(&tool));
    return WideToUtf8(text);
  }
  static void ClickHeading(Win32Form& form, int column) {
    NMLISTVIEW click{};
    click.hdr.hwndFrom = form.Control(FormControl::kPackTable);
    click.hdr.idFrom = kFirstControlId + IndexOf(FormControl::kPackTable);
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = column;
    SendMessageW(form.Window(), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
  }
  void TearDown() override {
    MSG message;  // the quit message a destroyed window leaves
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
  }

  TempDir program, settings, pack;
};

TEST_F(Win32ResizedWindow, ControlsTakeTheirShareAndTheDesignIsTheLeast) {
  Win32Form form(Environment());
  ShowWindow(form.Window(), SW_SHOW);
  for (const ClientSize size : {ClientSize{1000, 640}, ClientSize{200, 100}}) {
    ResizeClient(form.Window(), size);
    RECT client{};
    GetClientRect(form.Window(), &client);
    const ClientSize now{static_cast<int>(client.right), static_cast<int>(client.bottom)};
    EXPECT_EQ(now, AtLeastDesignSize(size));
    for (std::size_t i = 0; i < kFormLayout.size(); ++i) {
      const auto control = static_cast<FormControl>(i);
      EXPECT_EQ(PlaceOfControl(form.Control(control)), PlaceIn(control, now))
          << kFormLayout[i].name << " at " << now.width << " x " << now.height;
    }
  }
}

TEST_F(Win32ResizedWindow, AFortyUnitPackShowsEveryColumnAndItsFailedUnitFirst) {
  for (int unit = 0; unit < kUnits; ++unit) {
    const std::string name = "Unit number " + std::to_string(100 + unit) + " of the mod";
    WritePackFlic(pack.Folder(), name + "/walk.flc", 8);
    if (unit == kFailedUnit) WritePackFlic(pack.Folder(), name + "/other walk.flc", 8);
  }
  Win32Form form(Environment());
  ShowWindow(form.Window(), SW_SHOW);
  ResizeClient(form.Window(), {1100, 700});
  form.FolderGiven(pack.Folder());
  HWND table = form.Control(FormControl::kPackTable);
  ASSERT_EQ(ListView_GetItemCount(table), kUnits);
  RECT inside{};
  GetClientRect(table, &inside);
  // Every column ends inside the table: nothing to scroll sideways for.
  // Every column ends inside the table, the unit's name taking the room gained.
  int right = 0;
  for (int column = 0; column < kPackColumns; ++column) {
    right += ListView_GetColumnWidth(table, column);
  }
  EXPECT_LE(right, inside.right);
  EXPECT_GE(right, inside.right - GetSystemMetrics(SM_CXVSCROLL) - 4) << "room kept for the bar";
  EXPECT_GT(ListView_GetColumnWidth(table, 0), kPackColumnWidths[0]);
  EXPECT_EQ(Cell(form, kFailedUnit, kPackStateColumn), "failed | chyba");

  ClickHeading(form, kPackStateColumn);
  EXPECT_EQ(Cell(form, 0, 0), "Unit number 117 of the mod");
  EXPECT_EQ(Cell(form, 1, 0), "Unit number 100 of the mod") << "the others keep their order";
  RECT first{};
  ListView_GetItemRect(table, 0, &first, LVIR_BOUNDS);
  EXPECT_GE(first.top, 0);
  EXPECT_LE(first.bottom, inside.bottom) << "the failed unit is in view";

  // Drawn on the stand-out colour, where its cells hold no text.
  RedrawWindow(form.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Sleep(500);  // for Wine's X server to draw what it was told before the capture
  Pump();
  RECT state{};
  ListView_GetSubItemRect(table, 0, kPackStateColumn, LVIR_BOUNDS, &state);
  POINT spot{state.right - 4, (state.top + state.bottom) / 2};
  MapWindowPoints(table, form.Window(), &spot, 1);
  const Surface32 shot = CaptureClient(form.Window());
  EXPECT_EQ(shot.Pixel(spot.x, spot.y) & 0xFFFFFFu, kStandOutColour);

  // Its reason on hover, and on selection.
  POINT over{first.left + 10, (first.top + first.bottom) / 2};
  SendMessageW(table, WM_MOUSEMOVE, 0, MAKELPARAM(over.x, over.y));
  EXPECT_TRUE(IsWindowVisible(form.PackRowTip()));
  EXPECT_NE(RowTipText(form).find("which takes one file"), std::string::npos) << RowTipText(form);
  SendMessageW(table, WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(IsWindowVisible(form.PackRowTip()));
  ListView_SetItemState(table, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_TRUE(IsWindowVisible(form.PackRowTip()));
  EXPECT_NE(RowTipText(form).find("which takes one file"), std::string::npos);
}

// F1 wherever the focus is, as the system turns it into WM_HELP.
TEST_F(Win32ResizedWindow, F1ShowsTheHelp) {
  Win32Form form(Environment());
  std::vector<std::string> shown;
  form.show_help = [&](const std::string& text) { shown.push_back(text); };
  ShowWindow(form.Window(), SW_SHOW);
  HELPINFO help{};
  help.cbSize = sizeof help;
  help.iContextType = HELPINFO_WINDOW;
  help.hItemHandle = form.Control(FormControl::kConvert);
  SendMessageW(form.Window(), WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("orlanvex [--converter"), std::string::npos);
  EXPECT_NE(shown[0].find("WALK, RUN"), std::string::npos) << "the slot mapping";
}

TEST_F(Win32ResizedWindow, SizeExportAndStaleBoxComeBackAtTheNextStart) {
  {
    Win32Form form(Environment());
    ShowWindow(form.Window(), SW_SHOW);
    ResizeClient(form.Window(), {900, 600});
    SetWindowTextW(form.Control(FormControl::kExportName), L"Módy Export");
    SendMessageW(form.Control(FormControl::kRemoveStale), BM_CLICK, 0, 0);
    SendMessageW(form.Window(), WM_CLOSE, 0, 0);
  }
  TearDown();
  ASSERT_TRUE(FileExists(settings.Folder() + "Orlanvex\\window.txt"));
  Win32Form again(Environment());
  RECT client{};
  GetClientRect(again.Window(), &client);
  EXPECT_EQ(client.right, 900);
  EXPECT_EQ(client.bottom, 600);
  EXPECT_EQ(ControlText(again.Control(FormControl::kExportName)), "Módy Export");
  EXPECT_EQ(SendMessageW(again.Control(FormControl::kRemoveStale), BM_GETCHECK, 0, 0), BST_CHECKED);
}

// What the timer below saw of the dialog of this thread titled for a pack.
struct DialogSeen {
  HWND form = nullptr;
  HWND dialog = nullptr;
  std::string title;
  bool path_box = false;   // an edit box: a path can be typed or pasted
  bool file_view = false;  // the file dialog's view of a folder, which the old tree lacked
  int ticks = 0;
  std::wstring classes;  // of every child, for the message when it fails
};
DialogSeen* g_seen = nullptr;  // the one the running test looks with

BOOL CALLBACK NoteChild(HWND child, LPARAM) {
  wchar_t name[64] = {};
  GetClassNameW(child, name, 64);
  if (_wcsicmp(name, L"Edit") == 0 && IsWindowVisible(child)) g_seen->path_box = true;
  if (_wcsicmp(name, L"SHELLDLL_DefView") == 0) g_seen->file_view = true;
  g_seen->classes += std::wstring(name) + L" ";
  return TRUE;
}

// A dialog box of the thread, shown.
BOOL CALLBACK FindDialog(HWND window, LPARAM) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (window == g_seen->form || !IsWindowVisible(window) || wcscmp(name, L"#32770") != 0) {
    return TRUE;
  }
  g_seen->dialog = window;
  return FALSE;
}

// Looks at the dialog once it shows, then cancels it; after ten seconds it
// cancels whatever window of the thread is in front, so that a broken
// dialog fails the test rather than hangs it.
void CALLBACK LookAndCancel(HWND, UINT, UINT_PTR timer, DWORD) {
  ++g_seen->ticks;
  EnumThreadWindows(GetCurrentThreadId(), &FindDialog, 0);
  if (g_seen->dialog == nullptr && g_seen->ticks < 100) return;
  KillTimer(nullptr, timer);
  if (g_seen->dialog == nullptr) return;
  g_seen->title = ControlText(g_seen->dialog);
  EnumChildWindows(g_seen->dialog, &NoteChild, 0);
  PostMessageW(g_seen->dialog, WM_COMMAND, IDCANCEL, 0);
}

// Pack… opens the system's file dialog picking folders, with a path box and
// a folder's view, not the old folder tree alone, titled for a pack; Cancel
// picks nothing.
TEST_F(Win32ResizedWindow, PackPickerIsTheFileDialogPickingFolders) {
  Win32Form form(Environment());
  ShowWindow(form.Window(), SW_SHOW);
  DialogSeen seen;
  seen.form = form.Window();
  g_seen = &seen;
  SetTimer(nullptr, 0, 100, &LookAndCancel);
  const std::optional<std::string> chosen =
      form.ShowFolderDialog(kPackDialogTitle, program.Folder());
  g_seen = nullptr;
  EXPECT_EQ(chosen, std::nullopt);
  ASSERT_NE(seen.dialog, nullptr) << "no dialog showed";
  EXPECT_EQ(seen.title, kPackDialogTitle);
  EXPECT_TRUE(seen.path_box) << WideToUtf8(seen.classes);
  EXPECT_TRUE(seen.file_view) << WideToUtf8(seen.classes);
}

}  // namespace
}  // namespace orlanvex::test
