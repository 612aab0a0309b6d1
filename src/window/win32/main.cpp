// orlanvex.exe: the window on Windows. Program start: the one main window and
// the message loop until it is gone. The command line (UTF-16, so any file
// name survives) may choose the converter and name FLIC files, which fill
// their slots by name: that is how "Open with" and a drop on the program's
// icon hand files over.
#include <windows.h>

#include <exception>
#include <string>
#include <vector>

#include "platform/console_program.h"
#include "platform/file_system.h"
#include "platform/parent_console.h"
#include "platform/wide_text.h"
#include "window/core/form_texts.h"
#include "window/core/last_folder.h"
#include "window/core/window_arguments.h"
#include "window/core/window_help.h"
#include "window/core/window_settings.h"
#include "window/win32/form_window.h"

namespace {

constexpr int kExitUsage = 2;

// The arguments after the program's own name.
std::vector<std::string> Arguments() {
  std::vector<std::string> arguments = orlanvex::Utf8Arguments(0, nullptr);
  if (!arguments.empty()) arguments.erase(arguments.begin());
  return arguments;
}

void ShowError(const std::string& text) {
  using orlanvex::Utf8ToWide;
  MessageBoxW(nullptr, Utf8ToWide(text).c_str(), Utf8ToWide(orlanvex::kApplicationTitle).c_str(),
              MB_OK | MB_ICONERROR);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  using namespace orlanvex;
  try {
    const WindowArgumentsParse parsed = ParseWindowArguments(Arguments());
    if (!parsed.arguments) {
      ShowError(parsed.error);
      return kExitUsage;
    }
    // Asked from a console, answered there; from Explorer, in a box.
    if (parsed.arguments->answer != WindowAnswer::kNone) {
      const std::string text =
          parsed.arguments->answer == WindowAnswer::kHelp ? WindowHelpText() : WindowVersionText();
      if (!WriteToStartingConsole(text + "\n")) {
        MessageBoxW(nullptr, Utf8ToWide(text).c_str(), Utf8ToWide(kHelpTitle).c_str(),
                    MB_OK | MB_ICONINFORMATION);
      }
      return 0;
    }
    const auto path = EnvironmentVariable("PATH");
    const auto home = EnvironmentVariable("USERPROFILE");
    WindowEnvironment env =
        MakeWindowEnvironment(ProgramFolder(), home.value_or(""), path ? path->c_str() : nullptr);
    env.last_folder_file = DefaultLastFolderFile();
    env.settings_file = DefaultWindowSettingsFile();
    env.run.converter = parsed.arguments->converter;
    Win32Form form(std::move(env));
    ShowWindow(form.Window(), show);
    UpdateWindow(form.Window());
    form.FilesGiven(parsed.arguments->files);
    return RunMessageLoop(form.Window());
  } catch (const std::exception& error) {
    ShowError(error.what());
    return 1;
  }
}
