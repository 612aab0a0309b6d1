// The bar's error look as the screen shows it under Wine, with the visual
// styles the manifest asks for and without them: red after a failed run,
// its own colour again after the next, good one.
#include <windows.h>

#include <uxtheme.h>

#include <gtest/gtest.h>

#include "image/argb.h"
#include "platform/file_system.h"
#include "run_wait.h"
#include "support/temp_dir.h"
#include "window/core/form_layout.h"
#include "window/win32/form_window.h"
#include "window_capture.h"

namespace orlanvex::test {
namespace {

bool Red(Argb pixel) {
  return RedOf(pixel) >= 200 && GreenOf(pixel) <= 60 && BlueOf(pixel) <= 60;
}

// The bar's middle pixel as painted now.
Argb BarMiddle(Win32Form& form) {
  RedrawWindow(form.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const ControlPlace& bar = PlaceOf(FormControl::kProgressBar);
  return CaptureClient(form.Window()).Pixel(bar.left + bar.width / 2, bar.top + bar.height / 2);
}

class ProgressErrorWin32 : public testing::TestWithParam<bool> {};

// A slot whose file is no FLIC fails the run; the next run, with that slot
// emptied, ends well and takes the error look away again.
TEST_P(ProgressErrorWin32, FailedRunPaintsTheBarRedUntilTheNextRun) {
  const bool visual_styles = GetParam();
  SetThemeAppProperties(visual_styles ? STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS
                                      : STAP_ALLOW_NONCLIENT);
  TempDir program;
  WriteWholeFile(program.Folder() + "walk.flc", "not a FLIC file");
  WindowEnvironment env;
  env.run.program_folder = program.Folder();
  env.run.converter_folder = program.Folder();
  env.run.converter = ConverterKind::kBuiltin;
  Win32Form form(env);
  form.report_error = [](const std::string& text) { ADD_FAILURE() << text; };
  ShowWindow(form.Window(), SW_SHOW);
  form.FileDropped(1, program.Folder() + "walk.flc");
  form.ConvertClicked();
  WaitForRun(form);
  const Argb failed = BarMiddle(form);
  EXPECT_TRUE(Red(failed)) << std::hex << failed;
  form.ResetClicked();
  form.ConvertClicked();
  WaitForRun(form);
  const Argb good = BarMiddle(form);
  EXPECT_FALSE(Red(good)) << std::hex << good;
  EXPECT_NE(good, MakeArgb(0xF5, 0xF5, 0xF5)) << "the full bar shows its chunk";
  SetThemeAppProperties(STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS);
}

INSTANTIATE_TEST_SUITE_P(Styles, ProgressErrorWin32, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "VisualStyles" : "Classic");
                         });

}  // namespace
}  // namespace orlanvex::test
