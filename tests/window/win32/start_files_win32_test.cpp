// orlanvex.exe as Explorer starts it with files ("Open with", a drop on its
// icon): `orlanvex.exe walk.flc run.flc die1.flc`, Czech folder names on the
// way, no ffmpeg.exe anywhere. One click on Convert writes the same files,
// byte for byte, as orlanvex-cli.exe with the built-in converter.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/wide_text.h"
#include "platform/windows_command_line.h"
#include "samples/unit_animation.h"
#include "support/file_bytes.h"
#include "support/flic_writer.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "window/core/form_layout.h"
#include "window/core/window_help.h"
#include "window/win32/form_window.h"

namespace orlanvex::test {
namespace {

constexpr DWORD kStartTimeoutMs = 60000;
constexpr DWORD kEndTimeoutMs = 60000;

// Ours, with PATH naming only the system folder: no ffmpeg.exe on it.
std::wstring EnvironmentWithoutFfmpeg() {
  std::wstring block;
  wchar_t* strings = GetEnvironmentStringsW();
  for (const wchar_t* at = strings; *at != L'\0'; at += wcslen(at) + 1) {
    const std::wstring entry = at;
    if (_wcsnicmp(entry.c_str(), L"PATH=", 5) != 0) block += entry + L'\0';
  }
  FreeEnvironmentStringsW(strings);
  return block + L"PATH=C:\\windows\\system32" + L'\0' + L'\0';
}

struct Found {
  DWORD process = 0;
  HWND window = nullptr;
};

BOOL CALLBACK FindForm(HWND window, LPARAM l) {
  auto* found = reinterpret_cast<Found*>(l);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (process != found->process || std::wstring(name) != L"OrlanvexForm") return TRUE;
  found->window = window;
  return FALSE;
}

// The form once it is shown: it is found as soon as it is made, before its
// controls and before the files fill their slots.
HWND WaitForForm(DWORD process) {
  Found found{process, nullptr};
  for (DWORD waited = 0; waited < kStartTimeoutMs; waited += 100) {
    if (found.window == nullptr) EnumWindows(FindForm, reinterpret_cast<LPARAM>(&found));
    if (found.window != nullptr && IsWindowVisible(found.window)) return found.window;
    Sleep(100);
  }
  return nullptr;
}

// WM_GETTEXT itself: GetWindowTextW does not ask a control of another process.
std::string TextOf(HWND control) {
  const auto length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const auto got =
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(got));
  return WideToUtf8(text);
}

HWND ControlOf(HWND form, FormControl control) {
  return GetDlgItem(form, kFirstControlId + static_cast<int>(IndexOf(control)));
}

TEST(Win32StartFiles, ConvertWritesWhatTheCliWritesWithTheBuiltInConverter) {
  TempDir root;
  const std::string program = root.Folder() + "Módy" + kPathSeparator;
  const std::string inputs = root.Folder() + "Příšery a útoky" + kPathSeparator;
  ASSERT_TRUE(ForceDirectories(program));
  ASSERT_TRUE(ForceDirectories(inputs));
  ASSERT_TRUE(CopyFileReplacing(ORLANVEX_WINDOW_PATH, program + "orlanvex.exe"));
  std::vector<std::string> files;
  int frames = 16;
  for (const char* name : {"walk.flc", "run.flc", "die1.flc"}) {
    files.push_back(inputs + name);
    WriteFlicFile(files.back(), UnitFlic(48, 36, frames));
    frames += 8;
  }

  std::vector<std::string> cli = {ORLANVEX_CLI_PATH, "--converter", "builtin", "--export",
                                  root.Folder() + "Reference"};
  cli.insert(cli.end(), files.begin(), files.end());
  const ProgramResult reference = RunProgram(cli);
  ASSERT_EQ(reference.exit_code, 0) << reference.out << reference.err;

  std::wstring command = Utf8ToWide(WindowsCommandLine(program + "orlanvex.exe", files));
  std::wstring environment = EnvironmentWithoutFfmpeg();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE,
                             CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr, &startup,
                             &started));
  const HWND form = WaitForForm(started.dwProcessId);
  ASSERT_NE(form, nullptr) << "orlanvex.exe opened no window";
  // The slots fill right after the window shows.
  for (DWORD waited = 0; waited < kStartTimeoutMs; waited += 100) {
    if (TextOf(ControlOf(form, SlotPathBox(9))) == "Die 1: die1.flc") break;
    Sleep(100);
  }
  EXPECT_EQ(TextOf(ControlOf(form, SlotPathBox(1))), "Walk: walk.flc");
  EXPECT_EQ(TextOf(ControlOf(form, SlotPathBox(2))), "Run: run.flc");
  EXPECT_EQ(TextOf(ControlOf(form, SlotPathBox(9))), "Die 1: die1.flc");

  const HWND convert = ControlOf(form, FormControl::kConvert);
  SendMessageW(form, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(convert), BN_CLICKED),
               reinterpret_cast<LPARAM>(convert));
  // The run goes on after the click; Convert comes back when it has ended.
  EXPECT_FALSE(IsWindowEnabled(convert)) << "the click started a run";
  for (DWORD waited = 0; waited < kEndTimeoutMs && !IsWindowEnabled(convert); waited += 50) {
    Sleep(50);
  }
  const std::string log = TextOf(ControlOf(form, FormControl::kLog));
  PostMessageW(form, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(started.hProcess, kEndTimeoutMs), WAIT_OBJECT_0);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);

  EXPECT_NE(log.find("Done. | Hotovo."), std::string::npos) << log;
  EXPECT_EQ(log.find("ffmpeg.exe"), std::string::npos) << log;
  const auto expected = FolderContents(root.Folder() + "Reference");
  ASSERT_EQ(expected.size(), 46u) << "2 + 3 + 4 frames a direction: 45 sprites, and liste.txt";
  EXPECT_EQ(FolderContents(program + "Export"), expected);
}

// `orlanvex.exe --help` and `--version` typed at a console answer there, in
// every letter, and open no window.
TEST(Win32StartFiles, HelpAndVersionAnswerOnTheConsole) {
  const ProgramResult help = RunProgram({ORLANVEX_WINDOW_PATH, "--help"});
  EXPECT_EQ(help.exit_code, 0) << help.err;
  EXPECT_EQ(help.out, WindowHelpText() + "\n");
  EXPECT_EQ(RunProgram({ORLANVEX_WINDOW_PATH, "/?"}).out, help.out);
  const ProgramResult version = RunProgram({ORLANVEX_WINDOW_PATH, "--version"});
  EXPECT_EQ(version.out, "orlanvex " ORLANVEX_VERSION "\n");
}

}  // namespace
}  // namespace orlanvex::test
