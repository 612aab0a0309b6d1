// RunProgram on Windows: CreateProcessW on a quoted command line, standard
// output and standard error each on a pipe of its own, read by a thread each
// so neither can fill up, standard input the NUL device.
#include <windows.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "platform/wide_text.h"
#include "platform/windows_command_line.h"
#include "support/run_program.h"

namespace orlanvex::test {

namespace {

// A pipe whose write end the child inherits and whose read end only we hold.
struct ChildPipe {
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;

  ChildPipe() {
    SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
    if (!CreatePipe(&read_end, &write_end, &attributes, 0) ||
        !SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0)) {
      throw std::runtime_error("RunProgram: pipe failed");
    }
  }
  ~ChildPipe() {
    if (read_end) CloseHandle(read_end);
    if (write_end) CloseHandle(write_end);
  }
  ChildPipe(const ChildPipe&) = delete;
  ChildPipe& operator=(const ChildPipe&) = delete;

  void CloseWriteEnd() {
    CloseHandle(write_end);
    write_end = nullptr;
  }
};

void ReadUntilClosed(HANDLE read_end, std::string& into) {
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(read_end, buffer, sizeof buffer, &got, nullptr) && got > 0) {
    into.append(buffer, got);
  }
}

// "NAME=value" strings as the block CreateProcessW takes: each ended by a
// zero, and one more zero at the end.
std::wstring EnvironmentBlock(const std::vector<std::string>& environment) {
  std::wstring block;
  for (const std::string& variable : environment) block += Utf8ToWide(variable) + L'\0';
  block += L'\0';
  return block;
}

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& argv, const ProgramOptions& options) {
  if (argv.empty()) throw std::invalid_argument("RunProgram: no program");
  ChildPipe out;
  ChildPipe err;
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  const HANDLE null_input =
      CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = null_input;
  startup.hStdOutput = out.write_end;
  startup.hStdError = err.write_end;

  std::wstring command_line =
      Utf8ToWide(WindowsCommandLine(argv[0], {argv.begin() + 1, argv.end()}));
  std::wstring environment;
  if (options.environment) environment = EnvironmentBlock(*options.environment);
  const std::wstring folder = Utf8ToWide(options.working_folder);
  PROCESS_INFORMATION started{};
  const BOOL ok =
      CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE,
                     CREATE_UNICODE_ENVIRONMENT, options.environment ? environment.data() : nullptr,
                     folder.empty() ? nullptr : folder.c_str(), &startup, &started);
  if (null_input != INVALID_HANDLE_VALUE) CloseHandle(null_input);
  if (!ok) throw std::runtime_error("RunProgram: cannot start " + argv[0]);
  out.CloseWriteEnd();
  err.CloseWriteEnd();

  ProgramResult result;
  std::thread err_reader(ReadUntilClosed, err.read_end, std::ref(result.err));
  ReadUntilClosed(out.read_end, result.out);
  err_reader.join();
  WaitForSingleObject(started.hProcess, INFINITE);
  DWORD exit_code = 0;
  GetExitCodeProcess(started.hProcess, &exit_code);
  result.exit_code = static_cast<int>(exit_code);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return result;
}

}  // namespace orlanvex::test
