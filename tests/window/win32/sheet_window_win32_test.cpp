// The result window of orlanvex.exe after a real run, under Wine and Xvfb:
// it opens on its own, shows whole-pixel blocks at 2 x, plays, opens the
// export folder, and comes back from a click on the preview. With
// ORLANVEX_SHEET_SCREENSHOT naming a PNG file it saves the window's picture:
//   ORLANVEX_SHEET_SCREENSHOT=Z:/tmp/sheet.png xvfb-run -a wine orlanvex_win32_window_tests.exe
//     --gtest_filter='SheetWindowWin32*'
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "platform/console_program.h"
#include "control_text.h"
#include "run_wait.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"
#include "support/png_encode.h"
#include "support/temp_dir.h"
#include "window/win32/form_window.h"
#include "window_capture.h"

namespace orlanvex::test {
namespace {

class SheetWindowWin32 : public ::testing::Test {
 protected:
  SheetWindowWin32() : form_owner(std::make_unique<Win32Form>(Environment())), form(*form_owner) {
    for (const auto& [slot, name] : {std::pair{1, "walk.flc"}, std::pair{2, "run.flc"}}) {
      WriteFlicFile(inputs.Folder() + name, UnitFlic(64, 48, 24));
      form.FileDropped(slot, inputs.Folder() + name);
    }
    form.report_error = [this](const std::string& text) { errors.push_back(text); };
    ShowWindow(form.Window(), SW_SHOW);
    ConvertAndWait(form);
    Settle();
  }
  // The form goes first: a window left invalid would keep a drain below busy
  // with paint messages.
  void TearDown() override {
    form_owner.reset();
    MSG message;  // the quit message a destroyed window leaves
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
  }

  // The run of the window with the built-in converter: no ffmpeg.exe needed.
  WindowEnvironment Environment() const {
    WindowEnvironment env;
    env.run.program_folder = env.run.converter_folder = program.Folder();
    env.run.converter = ConverterKind::kBuiltin;
    return env;
  }

  void Settle() {
    for (int i = 0; i < 5; ++i) {
      form.View().HandleWaitingEvents();
      Sleep(40);
    }
  }

  TempDir program, inputs;
  std::unique_ptr<Win32Form> form_owner;
  Win32Form& form;
  std::vector<std::string> errors;
};

TEST_F(SheetWindowWin32, OpensAfterTheRunAndComesBackFromThePreview) {
  ASSERT_TRUE(errors.empty()) << errors.front();
  Win32SheetWindow* sheet = form.SpriteSheetWindow();
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(IsWindowVisible(sheet->Window()));
  wchar_t title[256] = {};
  GetWindowTextW(sheet->Window(), title, 256);
  EXPECT_EQ(std::wstring(title).rfind(L"Sprites | Sprity", 0), 0u);
  EXPECT_EQ(sheet->Viewer()->Sheet().layout.sprite_count, 30u);

  SendMessageW(sheet->Window(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindowVisible(sheet->Window()));
  SendMessageW(form.Control(FormControl::kPreview), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_TRUE(IsWindowVisible(sheet->Window()));
}

// Beside the main window, on the screen, its buttons' captions whole; a new
// run's larger sheet makes it larger, and it shows the whole sheet.
TEST_F(SheetWindowWin32, OpensBesideTheMainWindowAndFollowsTheSheetsSize) {
  Win32SheetWindow* sheet = form.SpriteSheetWindow();
  ASSERT_NE(sheet, nullptr);
  RECT beside{}, work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(sheet->Window(), &beside);
  const LONG width = beside.right - beside.left, height = beside.bottom - beside.top;
  // The main window at the screen's left, with room beside it; a new run's
  // sheet, of a larger figure, is placed anew.
  SetWindowPos(form.Window(), nullptr, work.left, work.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  WriteFlicFile(inputs.Folder() + "large.flc", UnitFlic(160, 120, 24));
  form.FileDropped(1, inputs.Folder() + "large.flc");
  ConvertAndWait(form);
  Settle();
  RECT main{};
  GetWindowRect(form.Window(), &main);
  GetWindowRect(sheet->Window(), &beside);
  EXPECT_GE(beside.left, main.right) << "right of the main window";
  EXPECT_GE(beside.top, work.top);
  EXPECT_LE(beside.right, work.right);
  EXPECT_LE(beside.bottom, work.bottom);
  EXPECT_GE(beside.right - beside.left, width);
  EXPECT_GT(beside.bottom - beside.top, height);
  RECT canvas{};
  GetClientRect(sheet->Canvas(), &canvas);
  EXPECT_GE(canvas.right, sheet->Viewer()->ShownWidth()) << "the whole sheet in view";
  EXPECT_GE(canvas.bottom, sheet->Viewer()->ShownHeight());

  HDC dc = GetDC(sheet->Window());
  HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(
                           sheet->Button(Win32SheetWindow::kPlayButtonId), WM_GETFONT, 0, 0)));
  RECT client{};
  GetClientRect(sheet->Window(), &client);
  for (int id : {Win32SheetWindow::kZoomButtonId, Win32SheetWindow::kPlayButtonId,
                 Win32SheetWindow::kOpenFolderButtonId}) {
    HWND button = sheet->Button(id);
    wchar_t caption[128] = {};
    const int length = GetWindowTextW(button, caption, 128);
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption, length, &extent);
    RECT place{};
    GetClientRect(button, &place);
    EXPECT_LE(extent.cx + 8, place.right) << "caption whole: " << id;
    RECT at{};
    GetWindowRect(button, &at);
    MapWindowPoints(nullptr, sheet->Window(), reinterpret_cast<POINT*>(&at), 2);
    EXPECT_LE(at.right, client.right) << "inside the window: " << id;
  }
  SelectObject(dc, old);
  ReleaseDC(sheet->Window(), dc);
}

TEST_F(SheetWindowWin32, TwoTimesShowsEverySpritePixelAsABlock) {
  Win32SheetWindow* sheet = form.SpriteSheetWindow();
  ASSERT_NE(sheet, nullptr);
  SendMessageW(sheet->Button(Win32SheetWindow::kZoomButtonId + 1), BM_CLICK, 0, 0);
  ASSERT_EQ(sheet->Viewer()->Zoom(), 2);
  RedrawWindow(sheet->Canvas(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Settle();
  const Surface32 shown = CaptureClient(sheet->Canvas());
  const SheetFrame& frame = sheet->Viewer()->Sheet().layout.rows[0].frames[0];
  const Surface32& sprite = sheet->Viewer()->Sheet().sprites[0][0];
  int wrong = 0;
  for (int y = 0; y < 2 * sprite.Height(); ++y) {
    for (int x = 0; x < 2 * sprite.Width(); ++x) {
      wrong += shown.Pixel(2 * frame.rect.left + x, 2 * frame.rect.top + y) !=
               (sprite.Pixel(x / 2, y / 2) | 0xFF000000u);
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(SheetWindowWin32, PlayAndTheFolderButton) {
  Win32SheetWindow* sheet = form.SpriteSheetWindow();
  ASSERT_NE(sheet, nullptr);
  // The button is the main window's: its file manager, and its log when
  // that does not start.
  std::vector<std::string> opened;
  bool starts = true;
  form.open_in_file_manager = [&](const std::string& folder, const std::string&) {
    opened.push_back(folder);
    return starts;
  };
  SendMessageW(sheet->Button(Win32SheetWindow::kOpenFolderButtonId), BM_CLICK, 0, 0);
  EXPECT_EQ(opened, std::vector<std::string>{program.Folder() + "Export"});
  starts = false;
  SendMessageW(sheet->Button(Win32SheetWindow::kOpenFolderButtonId), BM_CLICK, 0, 0);
  std::string log = ControlText(form.Control(FormControl::kLog));
  while (!log.empty() && (log.back() == '\n' || log.back() == '\r')) log.pop_back();
  const std::string line = program.Folder() +
                           "Export: the file manager could not be started | správce souborů "
                           "nelze spustit";
  ASSERT_GE(log.size(), line.size());
  EXPECT_EQ(log.substr(log.size() - line.size()), line);

  SendMessageW(sheet->Button(Win32SheetWindow::kPlayButtonId), BM_CLICK, 0, 0);
  ASSERT_TRUE(sheet->Viewer()->Playing());
  const ULONGLONG start = GetTickCount64();
  while (sheet->Viewer()->RowFrame(0) == 0 && GetTickCount64() - start < 2000) Settle();
  EXPECT_NE(sheet->Viewer()->RowFrame(0), 0u);  // 70 ms a frame
  SendMessageW(sheet->Button(Win32SheetWindow::kPlayButtonId), BM_CLICK, 0, 0);
  EXPECT_FALSE(sheet->Viewer()->Playing());
}

TEST_F(SheetWindowWin32, ScreenshotSavedWhenAsked) {
  const auto target = EnvironmentVariable("ORLANVEX_SHEET_SCREENSHOT");
  if (!target || target->empty()) GTEST_SKIP() << "ORLANVEX_SHEET_SCREENSHOT not set";
  Win32SheetWindow* sheet = form.SpriteSheetWindow();
  ASSERT_NE(sheet, nullptr);
  SendMessageW(sheet->Button(Win32SheetWindow::kZoomButtonId + 1), BM_CLICK, 0, 0);
  RECT frame{0, 0, 720, 520};
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
  SetWindowPos(sheet->Window(), HWND_TOP, 40, 40, frame.right - frame.left,
               frame.bottom - frame.top, 0);
  RedrawWindow(sheet->Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Sleep(300);
  Settle();
  WritePngFile(*target, CaptureClient(sheet->Window()));
}

}  // namespace
}  // namespace orlanvex::test
