// The picture of docs/window-windows.png: the Win32 window after a real run,
// started with three files in a Czech folder and no ffmpeg.exe, captured
// from the screen (Xvfb under Wine) as a BMP, when asked:
//   ORLANVEX_WINDOW_SCREENSHOT=Z:/tmp/window.bmp xvfb-run -a wine orlanvex_win32_window_tests.exe
//     --gtest_filter='WindowScreenshotWin32*'
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "image/bmp_writer.h"
#include "platform/console_program.h"
#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "run_wait.h"
#include "samples/unit_animation.h"
#include "support/flic_writer.h"
#include "support/temp_dir.h"
#include "window/core/form_layout.h"
#include "window/win32/form_window.h"
#include "window_capture.h"

namespace orlanvex::test {
namespace {

TEST(WindowScreenshotWin32, SavedWhenAsked) {
  const auto target = EnvironmentVariable("ORLANVEX_WINDOW_SCREENSHOT");
  if (!target || target->empty()) GTEST_SKIP() << "ORLANVEX_WINDOW_SCREENSHOT not set";
  TempDir program, inputs;
  // A Czech folder, as modders keep theirs, and no ffmpeg.exe: the default
  // converter needs none for these files.
  const std::string units = inputs.Folder() + "Módy" + kPathSeparator;
  ASSERT_TRUE(ForceDirectories(units));
  WindowEnvironment env;
  env.run.program_folder = program.Folder();
  env.run.converter_folder = program.Folder();
  env.run.search_path = program.Folder();
  Win32Form form(env);
  std::vector<std::string> files;
  for (const auto& [name, frames] :
       {std::pair{"walk.flc", 24}, std::pair{"run.flc", 16}, std::pair{"die1.flc", 7}}) {
    files.push_back(units + name);
    WriteFlicFile(files.back(), UnitFlic(64, 48, frames));
  }
  form.FilesGiven(files);
  ShowWindow(form.Window(), SW_SHOW);
  ConvertAndWait(form);
  form.View().HandleWaitingEvents();
  // The result window opens after the run; only the main window is pictured.
  if (HWND sheet = FindWindowW(L"OrlanvexSheet", nullptr)) ShowWindow(sheet, SW_HIDE);
  RedrawWindow(form.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Sleep(500);
  form.View().HandleWaitingEvents();
  const Surface32 shot = CaptureClient(form.Window());
  EXPECT_EQ(shot.Width(), kClientWidth);
  EXPECT_EQ(shot.Height(), kClientHeight);
  WriteSpriteFile(*target, shot);
}

}  // namespace
}  // namespace orlanvex::test
