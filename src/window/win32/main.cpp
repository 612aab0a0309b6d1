// orlanvex.exe: the window on Windows. Program start: the one main window and
// the message loop until it is gone.
#include <windows.h>

#include <exception>

#include "platform/console_program.h"
#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "window/core/form_texts.h"
#include "window/core/last_folder.h"
#include "window/win32/form_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  using namespace orlanvex;
  try {
    const auto path = EnvironmentVariable("PATH");
    const auto home = EnvironmentVariable("USERPROFILE");
    WindowEnvironment env =
        MakeWindowEnvironment(ProgramFolder(), home.value_or(""), path ? path->c_str() : nullptr);
    env.last_folder_file = DefaultLastFolderFile();
    Win32Form form(std::move(env));
    ShowWindow(form.Window(), show);
    UpdateWindow(form.Window());
    return RunMessageLoop(form.Window());
  } catch (const std::exception& error) {
    MessageBoxW(nullptr, Utf8ToWide(error.what()).c_str(), Utf8ToWide(kApplicationTitle).c_str(),
                MB_OK | MB_ICONERROR);
    return 1;
  }
}
