// The picture of docs/window-windows.png: the Win32 window after a real run,
// captured from the screen (Xvfb under Wine) as a BMP, when asked:
//   ORLANVEX_WINDOW_SCREENSHOT=Z:/tmp/window.bmp xvfb-run -a wine orlanvex_win32_window_tests.exe
//     --gtest_filter='WindowScreenshotWin32*'
#include <windows.h>

#include <gtest/gtest.h>

#include "image/bmp_writer.h"
#include "image/flic_writer.h"
#include "platform/console_program.h"
#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "samples/unit_animation.h"
#include "support/temp_dir.h"
#include "window/win32/form_window.h"
#include "window_capture.h"

namespace orlanvex::test {
namespace {

TEST(WindowScreenshotWin32, SavedWhenAsked) {
  const auto target = EnvironmentVariable("ORLANVEX_WINDOW_SCREENSHOT");
  if (!target || target->empty()) GTEST_SKIP() << "ORLANVEX_WINDOW_SCREENSHOT not set";
  if (!FileExists(ORLANVEX_WINDOWS_FFMPEG)) GTEST_SKIP() << "no " << ORLANVEX_WINDOWS_FFMPEG;
  TempDir program, inputs;
  ASSERT_TRUE(CopyFileReplacing(ORLANVEX_WINDOWS_FFMPEG, program.Folder() + "ffmpeg.exe"));
  WindowEnvironment env;
  env.run.converter = ConverterKind::kFfmpeg;
  env.run.program_folder = program.Folder();
  env.run.converter_folder = program.Folder();
  env.run.temp_folder = program.Folder();
  Win32Form form(env);
  for (const auto& [slot, name] : {std::pair{1, "walk.flc"}, std::pair{2, "run.flc"}}) {
    WriteFlicFile(inputs.Folder() + name, UnitFlic(64, 48, 24));
    form.FileDropped(slot, inputs.Folder() + name);
  }
  ShowWindow(form.Window(), SW_SHOW);
  SendMessageW(form.Control(FormControl::kConvert), BM_CLICK, 0, 0);
  form.PumpEvents();
  RedrawWindow(form.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Sleep(500);
  form.PumpEvents();
  const Surface32 shot = CaptureClient(form.Window());
  EXPECT_EQ(shot.Width(), 647);
  EXPECT_EQ(shot.Height(), 384);
  WriteSpriteFile(*target, shot);
}

}  // namespace
}  // namespace orlanvex::test
