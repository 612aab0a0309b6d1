/*
 * Starts a program in a new console, then reads its screen rows, sends it a key and measures its
 * processor use. Each read or key press attaches this process to that console for one call, opens
 * CONOUT$ or CONIN$ by name, closes the handle and detaches again on return. The program's end,
 * idleness and exit status come through the process handle, which needs no attaching.
 */
#include "support/own_console_win32.h"

#include <cstdint>
#include <thread>

#include "platform/wide_text.h"
#include "platform/windows_command_line.h"

namespace orlanvex::test {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(100);

// While attached, this process shares the program's console: CONOUT$ and
// CONIN$ are that console's. The test process had none of its own to lose.
class AttachedConsole {
 public:
  explicit AttachedConsole(DWORD process) {
    // A process can have one console at most, so AttachConsole would fail while an earlier one is
    // still attached.
    FreeConsole();
    attached_ = AttachConsole(process) != 0;
  }
  ~AttachedConsole() { FreeConsole(); }
  AttachedConsole(const AttachedConsole&) = delete;
  AttachedConsole& operator=(const AttachedConsole&) = delete;
  bool Attached() const { return attached_; }

 private:
  bool attached_ = false;
};

HANDLE OpenConsole(const wchar_t* name) {
  return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

std::string Trimmed(std::wstring row) {
  while (!row.empty() && row.back() == L' ') row.pop_back();
  return WideToUtf8(row);
}

}  // namespace

OwnConsoleProgram::OwnConsoleProgram(const std::string& program,
                                     const std::vector<std::string>& arguments,
                                     const std::string& folder) {
  std::wstring command = Utf8ToWide(WindowsCommandLine(program, arguments));
  const std::wstring wide_folder = Utf8ToWide(folder);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr,
                     wide_folder.c_str(), &startup, &info)) {
    // Only the thread handle is dropped. While the process handle stays open Windows does not
    // reuse the id, which later attaching relies on.
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    id_ = info.dwProcessId;
  }
}

OwnConsoleProgram::~OwnConsoleProgram() {
  if (process_ == nullptr) return;
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    // TerminateProcess returns before the process is gone, so the wait gives it up to five seconds
    // to end.
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 5000);
  }
  CloseHandle(process_);
}

std::vector<std::string> OwnConsoleProgram::Rows(bool in_view_only) {
  AttachedConsole console(id_);
  if (!console.Attached()) return {};
  const HANDLE output = OpenConsole(L"CONOUT$");
  CONSOLE_SCREEN_BUFFER_INFO info{};
  std::vector<std::string> rows;
  if (output != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(output, &info)) {
    // Both ends are inclusive: a window with Top 10 and Bottom 34 gives 25 rows, and the whole
    // buffer runs from row 0 to the cursor's.
    const SHORT first = in_view_only ? info.srWindow.Top : 0;
    const SHORT last = in_view_only ? info.srWindow.Bottom : info.dwCursorPosition.Y;
    std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
    for (SHORT y = first; y <= last; ++y) {
      DWORD read = 0;
      ReadConsoleOutputCharacterW(output, row.data(), info.dwSize.X, {0, y}, &read);
      // The row buffer is reused, so only the characters read this time count; a read of 0 adds an
      // empty row.
      rows.push_back(Trimmed(row.substr(0, read)));
    }
  }
  if (output != INVALID_HANDLE_VALUE) CloseHandle(output);
  return rows;
}

std::vector<std::string> OwnConsoleProgram::RowsInViewOnceShown(
    const std::string& text, std::chrono::milliseconds timeout,
    const std::function<bool()>& ready) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // A zero wait only asks whether the program still runs, so its end stops the polling before the
  // deadline.
  while (std::chrono::steady_clock::now() < deadline &&
         WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    if (!ready()) {
      std::this_thread::sleep_for(kPollInterval);
      continue;
    }
    std::vector<std::string> rows = Rows(true);
    for (const std::string& row : rows) {
      if (row.find(text) != std::string::npos) return rows;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return {};
}

namespace {

std::uint64_t ProcessorTime(HANDLE process) {
  FILETIME created{}, ended{}, kernel{}, user{};
  if (!GetProcessTimes(process, &created, &ended, &kernel, &user)) return 0;
  const auto ticks = [](const FILETIME& t) {
    // Joins the two halves into one count of 100-nanosecond units: high 1 and low 5 give
    // 4294967301.
    return (std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime;
  };
  return ticks(kernel) + ticks(user);
}

}  // namespace

bool OwnConsoleProgram::IdleFor(std::chrono::milliseconds span) const {
  const std::uint64_t before = ProcessorTime(process_);
  std::this_thread::sleep_for(span);
  // A first total of 0 means a failed query or no time used yet, and neither counts as idle.
  return before != 0 && ProcessorTime(process_) == before;
}

std::vector<std::string> OwnConsoleProgram::AllRows() {
  return Rows(false);
}

void OwnConsoleProgram::PressKey() {
  AttachedConsole console(id_);
  const HANDLE input = OpenConsole(L"CONIN$");
  if (input == INVALID_HANDLE_VALUE) return;
  INPUT_RECORD records[2] = {};
  // The first record is the press, the second the release of the same key.
  for (int i = 0; i < 2; ++i) {
    records[i].EventType = KEY_EVENT;
    records[i].Event.KeyEvent.bKeyDown = i == 0;
    records[i].Event.KeyEvent.wRepeatCount = 1;
    records[i].Event.KeyEvent.wVirtualKeyCode = VK_SPACE;
    records[i].Event.KeyEvent.uChar.UnicodeChar = L' ';
  }
  DWORD written = 0;
  WriteConsoleInputW(input, records, 2, &written);
  CloseHandle(input);
}

int OwnConsoleProgram::ExitStatus(std::chrono::milliseconds timeout) {
  // A failed wait gives -1, just as one that ran out does.
  if (WaitForSingleObject(process_, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
    return -1;
  }
  DWORD status = 0;
  GetExitCodeProcess(process_, &status);
  return static_cast<int>(status);
}

}  // namespace orlanvex::test
