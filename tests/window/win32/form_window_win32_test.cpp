// orlanvex.exe's window under Wine: the controls where the geometry table puts
// them, the state it opens in, a real run with the real ffmpeg.exe beside the
// program, and closing during a run.
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "control_text.h"
#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "run/slot_table.h"
#include "run_wait.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"
#include "support/program_folder_environment.h"
#include "support/summary_line.h"
#include "support/temp_dir.h"
#include "window/core/form_layout.h"
#include "window/win32/form_window.h"

namespace orlanvex::test {
namespace {

// Drives a real form by the messages a user's actions cause, button clicks, file drops and a
// close, and reads the outcome back from the controls, the form's slots and the program folder.
// The fixture owns that folder and supplies the environment; a test that converts copies its
// ffmpeg.exe there first, sets the callbacks that replace the dialogs, fills a slot, and then lets
// ConvertAndWait carry the run to its end. The small helpers turn fonts, processes and dropped
// files into values the checks can compare.
LOGFONTW FontOf(HWND control) {
  LOGFONTW font{};
  const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  // A control without a font of its own answers WM_GETFONT with null; the zeroed structure then
  // stays as it is, and a check of its face name or height fails.
  GetObjectW(handle, sizeof font, &font);
  return font;
}

bool Enabled(HWND control) {
  return IsWindowEnabled(control) != FALSE;
}

// A form in a writable program folder of its own, with no converter beside it
// unless the test puts one there.
class Win32FormTest : public ::testing::Test {
 protected:
  // The folder is read from the fixture's TempDir, so an ffmpeg.exe copied there by a test is
  // beside the program for the form built from this environment.
  WindowEnvironment Environment() const {
    WindowEnvironment env = ProgramFolderEnvironment(program.Folder(), ConverterKind::kFfmpeg);
    return env;
  }
  void TearDown() override {
    MSG message;  // the quit message a destroyed window leaves
    // WM_QUIT belongs to the thread, not to the window, so one left in the queue would reach the
    // message loop of the next test. The messages are removed without being dispatched, as their
    // window is already gone.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  // As a fixture member it outlives the forms the tests create as locals, so the folder is still
  // there while they are destroyed.
  TempDir program;
};

TEST_F(Win32FormTest, ControlsSitWhereTheGeometryTableSays) {
  Win32Form form(Environment());
  RECT client{};
  GetClientRect(form.Window(), &client);
  EXPECT_EQ(client.right, kClientWidth);
  EXPECT_EQ(client.bottom, kClientHeight);
  int placed = 0;
  for (std::size_t i = 0; i < kFormLayout.size(); ++i) {
    const ControlPlace& place = kFormLayout[i];
    // The table is indexed by the value of FormControl, so row i describes the control that the
    // cast names.
    HWND control = form.Control(static_cast<FormControl>(i));
    ASSERT_NE(control, nullptr) << place.name;
    EXPECT_EQ(GetParent(control), form.Window()) << place.name;
    RECT rect{};
    GetWindowRect(control, &rect);
    // GetWindowRect answers in screen coordinates and the table is in client coordinates. A RECT
    // is two POINTs in a row, so a count of 2 converts both corners.
    MapWindowPoints(HWND_DESKTOP, form.Window(), reinterpret_cast<POINT*>(&rect), 2);
    const bool same = rect.left == place.left && rect.top == place.top &&
                      rect.right - rect.left == place.width &&
                      rect.bottom - rect.top == place.height;
    // A control out of place does not end the loop, so one run reports the others too; the bool
    // adds 0 or 1 to the printed count.
    EXPECT_TRUE(same) << place.name << " at " << rect.left << "," << rect.top << " size "
                      << rect.right - rect.left << "x" << rect.bottom - rect.top;
    placed += same;
  }
  std::printf("Geometry table under Wine: %d of %zu controls in place, client %ldx%ld\n", placed,
              kFormLayout.size(), client.right, client.bottom);
}

TEST_F(Win32FormTest, OpensInItsInitialState) {
  Win32Form form(Environment());
  EXPECT_EQ(ControlText(form.Window()), "Orlanvex 1.3.0 (x64)");
  const LONG style = GetWindowLongW(form.Window(), GWL_STYLE);
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_MAXIMIZEBOX);
  for (const AnimationSlot& row : kSlots) {
    HWND box = form.Control(SlotPathBox(row.slot));
    // An empty slot's box is not blank: it shows the slot's caption. Whether a file is set
    // therefore has to be asked of SlotFile, not read from the box.
    EXPECT_EQ(ControlText(box), row.slot_caption);
    EXPECT_TRUE(GetWindowLongW(box, GWL_STYLE) & ES_READONLY);
    EXPECT_EQ(ControlText(form.Control(SlotPicker(row.slot))), "...");
    EXPECT_EQ(form.SlotFile(row.slot), std::nullopt);
  }
  EXPECT_EQ(ControlText(form.Control(FormControl::kConvert)), "Convert | Konvertovat");
  EXPECT_EQ(ControlText(form.Control(FormControl::kReset)), "Reset");
  EXPECT_EQ(ControlText(form.Control(FormControl::kExportLabel)),
            "Export to directory | Export do adresáře:");
  EXPECT_EQ(ControlText(form.Control(FormControl::kExportName)), "Export");
  EXPECT_EQ(SendMessageW(form.Control(FormControl::kGifCopy), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageW(form.Control(FormControl::kNearBlack), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(ControlText(form.Control(FormControl::kRemoveStale)),
            "Remove stale sprites | Odstranit staré sprity");
  EXPECT_EQ(SendMessageW(form.Control(FormControl::kRemoveStale), BM_GETCHECK, 0, 0),
            BST_UNCHECKED);
  EXPECT_EQ(ControlText(form.Control(FormControl::kLog)),
            "Use only animations with purple background color !!!\r\n"
            "Exported animations are LOW DETAIL\r\n"
            "\r\n"
            "Použijte animace s fialovým pozadím !!!\r\n"
            "Exportované animace jsou LOW DETAIL");
  HWND bar = form.Control(FormControl::kProgressBar);
  // With TRUE PBM_GETRANGE returns the low limit, with FALSE the high one.
  EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, TRUE, 0), 0);
  EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, FALSE, 0), kProgressMax);
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 0);
  EXPECT_EQ(SendMessageW(bar, PBM_GETBARCOLOR, 0, 0), static_cast<LRESULT>(CLR_DEFAULT));
  EXPECT_TRUE(Enabled(form.Control(FormControl::kConvert)));
  EXPECT_TRUE(Enabled(form.Control(FormControl::kReset)));
  EXPECT_TRUE(form.PreviewBitmap().Empty());
  EXPECT_STREQ(FontOf(form.Control(FormControl::kConvert)).lfFaceName, L"Tahoma");
  // A negative lfHeight is the character height in pixels without internal leading, so -11 asks
  // for characters 11 pixels high; a positive value would mean the cell height.
  EXPECT_EQ(FontOf(form.Control(SlotPathBox(1))).lfHeight, -11);
  EXPECT_EQ(FontOf(form.Control(FormControl::kLog)).lfHeight, -9);
  EXPECT_EQ(FontOf(form.Control(FormControl::kGifCopy)).lfHeight, -10);
  EXPECT_STREQ(FontOf(form.Control(FormControl::kGifCopy)).lfFaceName, L"Tahoma");
}

// A path longer than its box shows its end, the file's name; the first
// characters have scrolled out of view, and the run still reads the whole path.
// The box shows the slot's name first, however long the file's name is.
TEST_F(Win32FormTest, LongNameShowsTheSlotFirst) {
  Win32Form form(Environment());
  const std::string path =
      "C:\\Games\\Módy\\Mounted Warrior of the Northern Kingdoms Walk Cycle A.flc";
  form.ask_for_file = [&](std::string_view, const std::string&) {
    return std::optional<std::string>(path);
  };
  SendMessageW(form.Control(SlotPicker(1)), BM_CLICK, 0, 0);
  HWND box = form.Control(SlotPathBox(1));
  RECT client{};
  GetClientRect(box, &client);
  // EM_POSFROMCHAR packs x into the low word, and x is negative for a character scrolled out to
  // the left. The cast to short keeps the sign: 0xFFF6 becomes -10, not 65526.
  const auto x_of = [&](int index) {
    return static_cast<short>(LOWORD(SendMessageW(box, EM_POSFROMCHAR, index, 0)));
  };
  const int last = GetWindowTextLengthW(box) - 1;
  EXPECT_GE(x_of(0), 0) << "the start is in view";
  EXPECT_LT(x_of(0), client.right / 4);
  // Out of view on either side counts. Without this check a box wide enough for the whole text
  // would pass the test without showing which end is kept.
  EXPECT_TRUE(x_of(last) < 0 || x_of(last) >= client.right) << "the name is longer than the box";
  EXPECT_EQ(ControlText(box).rfind("Walk: Mounted Warrior", 0), 0u);
  // The box holds the caption and the file's name without its folder, so the full path can come
  // only from the form.
  EXPECT_EQ(form.SlotFile(1), path);
}

// The picker opens where the last file was picked, and a filled slot shows
// its caption as a tooltip; Reset takes both back.
TEST_F(Win32FormTest, PickerFillsTheSlotAndTooltipShowsTheCaption) {
  Win32Form form(Environment());
  std::string asked_title;
  form.ask_for_file = [&](std::string_view title, const std::string&) {
    asked_title = title;
    return std::optional<std::string>("C:\\units\\run.flc");
  };
  SendMessageW(form.Control(SlotPicker(2)), BM_CLICK, 0, 0);
  EXPECT_EQ(asked_title, "Vyberte obrázek pro Run/Běh:");
  EXPECT_EQ(form.SlotFile(2), "C:\\units\\run.flc");
  wchar_t tip[256] = {};
  TTTOOLINFOW tool{};
  // This size leaves out the structure's last field, lpReserved, which older versions of the
  // common controls do not know; they refuse a larger cbSize.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = form.Window();
  // A tool is identified by hwnd and uId together, and here the id is the box's own window handle.
  tool.uId = reinterpret_cast<UINT_PTR>(form.Control(SlotPathBox(2)));
  tool.lpszText = tip;
  // The window's tooltip control that holds the slot box's tool, among the others.
  std::vector<HWND> tooltip_windows;
  // Tooltips are top-level popups, not children of the form, so they are looked for among the
  // thread's windows. The callback captures nothing and gets the vector through its LPARAM;
  // returning TRUE keeps the enumeration going.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (std::wstring(name) == TOOLTIPS_CLASSW) {
          reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&tooltip_windows));
  HWND tooltips = nullptr;
  for (HWND window : tooltip_windows) {
    // TTM_GETTOOLINFOW writes into the structure it is given, so each query gets a fresh copy. The
    // text pointer is null because this message is told no buffer size; the text is fetched below,
    // limited to the 256 characters of tip.
    TTTOOLINFOW known = tool;
    known.lpszText = nullptr;
    if (SendMessageW(window, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&known))) {
      tooltips = window;
    }
  }
  ASSERT_NE(tooltips, nullptr);
  SendMessageW(tooltips, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
  EXPECT_EQ(WideToUtf8(tip), "Run / Běh: C:\\units\\run.flc");
  SendMessageW(form.Control(FormControl::kReset), BM_CLICK, 0, 0);
  EXPECT_EQ(form.SlotFile(2), std::nullopt);
  // Reset leaves the log empty; it does not bring back the notes the window opens with.
  EXPECT_EQ(ControlText(form.Control(FormControl::kLog)), "");
}

// The ffmpeg.exe scripts/setup test fetches; the tests that need it skip without it.
std::string WindowsFfmpeg() {
  return ORLANVEX_WINDOWS_FFMPEG;
}

TEST_F(Win32FormTest, RealRunWithFfmpegBesideTheProgram) {
  // The skip returns from the test at once, before anything is copied or converted.
  if (!FileExists(WindowsFfmpeg())) {
    GTEST_SKIP() << "no " << WindowsFfmpeg() << ": scripts/setup test fetches it from npm";
  }
  ASSERT_TRUE(CopyFileW(Utf8ToWide(WindowsFfmpeg()).c_str(),
                        Utf8ToWide(program.Folder() + "ffmpeg.exe").c_str(), FALSE));
  TempDir inputs;
  WriteFlicFile(inputs.Folder() + "run.flc", UnitFlic(40, 30, 16));
  Win32Form form(Environment());
  std::vector<std::string> errors;
  form.report_error = [&](const std::string& text) { errors.push_back(text); };
  form.ask_for_file = [&](std::string_view, const std::string&) {
    return std::optional<std::string>(inputs.Folder() + "run.flc");
  };
  SendMessageW(form.Control(SlotPicker(2)), BM_CLICK, 0, 0);
  const auto start = std::chrono::steady_clock::now();
  ConvertAndWait(form);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
  // The time is printed for the reader and no check depends on it.
  std::printf("A one-slot run under Wine took %.1f s\n", seconds.count());

  EXPECT_TRUE(errors.empty()) << errors.front();
  const std::string log = ControlText(form.Control(FormControl::kLog));
  const std::string export_dir = program.Folder() + "Export";
  EXPECT_NE(log.find("Export folder: " + export_dir), std::string::npos) << log;
  EXPECT_NE(log.find("Converting ... | Převádim ..."), std::string::npos) << log;
  EXPECT_NE(log.find("Done. | Hotovo."), std::string::npos) << log;
  // ffmpeg.exe's banner and configuration stay out; the frames line and the
  // summary are what a modder reads.
  for (const char* noise : {"ffmpeg version", "configuration:", "libavutil", "Input #"}) {
    EXPECT_EQ(log.find(noise), std::string::npos) << noise << " in\n" << log;
  }
  EXPECT_NE(log.find("run.flc: 16 frames | 16 snímků"), std::string::npos) << log;
  // The 16 frames are 8 equal parts of 2, and sprites are written for five of the parts: 5 x 2 =
  // 10. Slot 2 numbers them 5 to 9, after slot 1's 0 to 4, so the names run from 5_0.bmp to
  // 9_1.bmp.
  EXPECT_NE(log.find(SummaryText(10, export_dir)), std::string::npos) << log;
  for (const char* name : {"liste.txt", "5_0.bmp", "5_1.bmp", "9_1.bmp"}) {
    EXPECT_TRUE(FileExists(export_dir + kPathSeparator + name)) << name;
  }
  EXPECT_FALSE(FileExists(program.Folder() + "temp.gif"));
  HWND bar = form.Control(FormControl::kProgressBar);
  // The bar stays full after the run instead of going back to 0.
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), kProgressMax);
  EXPECT_EQ(SendMessageW(bar, PBM_GETBARCOLOR, 0, 0), static_cast<LRESULT>(CLR_DEFAULT));
  EXPECT_TRUE(Enabled(form.Control(FormControl::kConvert)));
  EXPECT_FALSE(form.PreviewBitmap().Empty());
}

// Processes now running whose executable is named name.
int ProcessesNamed(const wchar_t* name) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W entry{};
  // Process32FirstW fails unless dwSize is set beforehand.
  entry.dwSize = sizeof entry;
  int count = 0;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    // szExeFile is the file name without its folder, so a copy running from any folder counts; the
    // comparison ignores case.
    count += _wcsicmp(entry.szExeFile, name) == 0;
  }
  CloseHandle(snapshot);
  return count;
}

// A converter that never ends: only closing the window ends the run, and
// then the converter is gone and the window with it.
TEST_F(Win32FormTest, ClosingDuringARunStopsTheConverter) {
  const std::string fake = std::string(ORLANVEX_FAKE_CONVERTERS) + "\\never_ends.exe";
  ASSERT_TRUE(CopyFileW(Utf8ToWide(fake).c_str(),
                        Utf8ToWide(program.Folder() + "ffmpeg.exe").c_str(), FALSE));
  TempDir inputs;
  WriteFlicFile(inputs.Folder() + "walk.flc", UnitFlic(40, 30, 8));
  // Other ffmpeg.exe processes may be running already, so the test compares with this count
  // instead of expecting 0.
  const int before = ProcessesNamed(L"ffmpeg.exe");
  auto form = std::make_unique<Win32Form>(Environment());
  std::vector<std::string> errors;
  form->report_error = [&](const std::string& text) { errors.push_back(text); };
  form->FileDropped(1, inputs.Folder() + "walk.flc");
  HWND window = form->Window();
  // The timer has to be set before ConvertAndWait, which does not return until the run is over; it
  // fires from the messages handled during the run, after 1.5 s. It removes itself so that it
  // closes the window once, and it posts WM_CLOSE so that the callback returns before the close is
  // handled.
  SetTimer(window, 1, 1500, [](HWND w, UINT, UINT_PTR id, DWORD) {
    KillTimer(w, id);
    PostMessageW(w, WM_CLOSE, 0, 0);
  });
  const auto start = std::chrono::steady_clock::now();
  ConvertAndWait(*form);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
  EXPECT_LT(seconds.count(), 60.0);
  // The handle was saved before the run because the form gives up its own: Window() is null by
  // now.
  EXPECT_FALSE(IsWindow(window)) << "the window closed once the run unwound";
  EXPECT_EQ(form->Window(), nullptr);
  // A run ended by closing the window is not reported as an error.
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(ProcessesNamed(L"ffmpeg.exe"), before) << "the converter was stopped and reaped";
  EXPECT_FALSE(FileExists(program.Folder() + "temp.gif"));
}

// A drop as Explorer makes it: WM_DROPFILES with wide file names and the
// point it landed on, in the window's client coordinates.
HGLOBAL DropOf(const std::vector<std::string>& files, POINT at) {
  std::wstring names;
  // A drop's names each end in a zero and one more zero ends the list: "a" and "b" become a, 0, b,
  // 0, 0, which is 5 characters or 10 bytes after the header.
  for (const std::string& file : files) names += Utf8ToWide(file) + L'\0';
  names += L'\0';
  const std::size_t bytes = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
  // Nothing here frees the block: by the convention of WM_DROPFILES the receiving window releases
  // it with DragFinish. One block therefore serves one message.
  HGLOBAL drop = GlobalAlloc(GHND, bytes);
  auto* header = static_cast<DROPFILES*>(GlobalLock(drop));
  // pFiles is the distance in bytes from the start of the block to the names, not a pointer.
  header->pFiles = sizeof(DROPFILES);
  header->pt = at;
  header->fNC = FALSE;
  header->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), names.data(),
              names.size() * sizeof(wchar_t));
  GlobalUnlock(drop);
  return drop;
}

// Several files dropped at once, on a box or beside the boxes, fill the
// slots their names name, Czech names whole; one that fits none is logged.
TEST_F(Win32FormTest, SeveralDroppedFilesFillTheirSlotsByName) {
  // Only the part up to the last backslash is a folder; "Příšera " begins the name of each file,
  // as in "Příšera Walk.flc".
  const std::string folder = "C:\\Hry\\Módy\\Příšera ";
  const std::vector<std::string> files = {folder + "Walk.flc", folder + "útok_attack2.FLC",
                                          folder + "poznámky.txt"};
  const ControlPlace& box3 = PlaceOf(SlotPathBox(3));
  // The first point lies 4 pixels inside slot 3's box, the second near the client area's bottom
  // left corner. Both must give the same result, and each gets a new form so that no slot is
  // filled beforehand.
  for (const POINT at : {POINT{box3.left + 4, box3.top + 4}, POINT{4, kClientHeight - 4}}) {
    Win32Form form(Environment());
    // SendMessageW returns after the window has handled the drop, so the slots can be checked
    // straight away.
    SendMessageW(form.Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(files, at)), 0);
    EXPECT_EQ(form.SlotFile(1), files[0]);
    EXPECT_EQ(ControlText(form.Control(SlotPathBox(1))), "Walk: Příšera Walk.flc");
    EXPECT_EQ(form.SlotFile(7), files[1]);
    EXPECT_EQ(form.SlotFile(3), std::nullopt) << "the box dropped on goes by the names too";
    const std::string log = ControlText(form.Control(FormControl::kLog));
    // The leading line break makes sure the message starts a line of its own in the log.
    EXPECT_NE(log.find("\r\n" + files[2] + ": not a FLIC file (.flc, .fli); left out"),
              std::string::npos)
        << log;
  }
  // One file on a box fills that box, whatever its name.
  Win32Form form(Environment());
  // The name says Walk, which filled slot 1 in the loop above, yet a single file goes to slot 3,
  // where it was dropped.
  SendMessageW(form.Window(), WM_DROPFILES,
               reinterpret_cast<WPARAM>(DropOf({files[0]}, POINT{box3.left + 4, box3.top + 4})), 0);
  EXPECT_EQ(form.SlotFile(3), files[0]);
  EXPECT_EQ(form.SlotFile(1), std::nullopt);
}

}  // namespace
}  // namespace orlanvex::test
