// CapturedProcess on Windows: CreateProcessW on a quoted command line, hidden,
// with standard output and standard error on the write end of an anonymous
// pipe and standard input the NUL device. The pipe's read end is ours alone:
// the child inherits only what it writes to and reads from, named in a handle
// list, since workers on other threads hold files and other children's pipes
// open at the same moment, and a child holding one of those would keep a
// sprite from being renamed or another child's output from ending. A memory limit
// comes from a job object the child joins before its first instruction: it is
// started suspended, assigned, then resumed.
#include <windows.h>

#include <vector>

#include "platform/process.h"
#include "platform/wide_text.h"
#include "platform/windows_command_line.h"
#include "platform/windows_error_text.h"

namespace orlanvex {

namespace {

constexpr DWORD kStartupFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;  // 0x101
constexpr DWORD kCreationFlags = NORMAL_PRIORITY_CLASS;                       // 0x20
constexpr DWORD kPipeDefaultSize = 0;
// TerminateProcess only begins the end; this long is waited for it to finish.
constexpr DWORD kTerminateWaitMs = 5000;

void CloseIfOpen(HANDLE& handle) {
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  handle = nullptr;
}

// One record for the pipe, the NUL device, the process and the thread.
SECURITY_ATTRIBUTES InheritableAttributes() {
  SECURITY_ATTRIBUTES attributes{};
  attributes.nLength = sizeof attributes;
  attributes.lpSecurityDescriptor = nullptr;
  attributes.bInheritHandle = TRUE;
  return attributes;
}

}  // namespace

struct CapturedProcess::Handles {
  HANDLE process = nullptr;
  HANDLE thread = nullptr;
  HANDLE read_end = nullptr;    // ours, not inherited
  HANDLE write_end = nullptr;   // the child's output; kept open by us until Close()
  HANDLE null_input = nullptr;  // the child's input; ours is closed once it has started
  HANDLE job = nullptr;         // holds the memory limit; nullptr without one

  bool Ended() const { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }

  void CloseAll() {
    CloseIfOpen(process);
    CloseIfOpen(thread);
    CloseIfOpen(read_end);
    CloseIfOpen(write_end);
    CloseIfOpen(null_input);
    CloseIfOpen(job);
  }
};

namespace {

// The pipe, with the read end taken back from inheritance, and the NUL
// device; false (and nothing open) when any of it fails.
bool MakeChildHandles(HANDLE& read_end, HANDLE& write_end, HANDLE& null_input,
                      SECURITY_ATTRIBUTES& attributes) {
  if (!CreatePipe(&read_end, &write_end, &attributes, kPipeDefaultSize)) return false;
  null_input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (null_input == INVALID_HANDLE_VALUE ||
      !SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0)) {
    CloseIfOpen(read_end);
    CloseIfOpen(write_end);
    CloseIfOpen(null_input);
    return false;
  }
  return true;
}

// A job whose processes may commit at most limit bytes each; nullptr where
// the system refuses one (the child then runs without the limit).
HANDLE MemoryLimitJob(std::size_t limit) {
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) return nullptr;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION info{};
  info.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
  info.ProcessMemoryLimit = limit;
  if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &info, sizeof info)) {
    CloseHandle(job);
    return nullptr;
  }
  return job;
}

// The attribute list naming the only handles a child may inherit; empty (and
// the child inheriting as before) where the system cannot make one.
class InheritedHandles {
 public:
  InheritedHandles(HANDLE input, HANDLE output) : handles_{input, output} {
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    storage_.resize(size);
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
    if (size == 0 || !InitializeProcThreadAttributeList(list, 1, 0, &size)) return;
    if (!UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_,
                                   sizeof handles_, nullptr, nullptr)) {
      DeleteProcThreadAttributeList(list);
      return;
    }
    list_ = list;
  }
  ~InheritedHandles() {
    if (list_ != nullptr) DeleteProcThreadAttributeList(list_);
  }
  InheritedHandles(const InheritedHandles&) = delete;
  InheritedHandles& operator=(const InheritedHandles&) = delete;

  LPPROC_THREAD_ATTRIBUTE_LIST List() const { return list_; }

 private:
  HANDLE handles_[2];
  std::vector<char> storage_;  // the list's memory, of the size the system asks for
  LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

STARTUPINFOW HiddenStartup(HANDLE input, HANDLE output) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = kStartupFlags;
  startup.wShowWindow = SW_HIDE;
  startup.hStdInput = input;
  startup.hStdOutput = output;
  startup.hStdError = output;
  return startup;
}

}  // namespace

CapturedProcess::Started CapturedProcess::Start(const std::string& program,
                                                const std::vector<std::string>& arguments,
                                                std::size_t memory_limit_bytes) {
  auto handles = std::make_unique<Handles>();
  SECURITY_ATTRIBUTES attributes = InheritableAttributes();
  if (!MakeChildHandles(handles->read_end, handles->write_end, handles->null_input, attributes)) {
    return {nullptr, WindowsErrorText(GetLastError())};
  }

  STARTUPINFOEXW startup{};
  startup.StartupInfo = HiddenStartup(handles->null_input, handles->write_end);
  const InheritedHandles inherited(handles->null_input, handles->write_end);
  DWORD flags = kCreationFlags;
  if (inherited.List() != nullptr) {
    startup.StartupInfo.cb = sizeof startup;
    startup.lpAttributeList = inherited.List();
    flags |= EXTENDED_STARTUPINFO_PRESENT;
  }
  // CreateProcessW may write into the command line, so it gets a buffer of its own.
  std::wstring command_line = Utf8ToWide(WindowsCommandLine(program, arguments));
  PROCESS_INFORMATION started{};
  if (memory_limit_bytes > 0) handles->job = MemoryLimitJob(memory_limit_bytes);
  if (handles->job != nullptr) flags |= CREATE_SUSPENDED;
  // The process and thread handles are ours alone: a later child need not hold them.
  if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, flags, nullptr, nullptr,
                      &startup.StartupInfo, &started)) {
    const DWORD reason = GetLastError();
    handles->CloseAll();
    return {nullptr, WindowsErrorText(reason)};
  }
  handles->process = started.hProcess;
  handles->thread = started.hThread;
  if (handles->job != nullptr) {
    // Where it cannot join (an older system's nested jobs), it runs without the limit.
    if (!AssignProcessToJobObject(handles->job, started.hProcess)) CloseIfOpen(handles->job);
    ResumeThread(started.hThread);
  }
  CloseIfOpen(handles->null_input);  // the child has its own copy
  return {std::unique_ptr<CapturedProcess>(new CapturedProcess(std::move(handles))), {}};
}

CapturedProcess::CapturedProcess(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

CapturedProcess::~CapturedProcess() {
  Close();
}

CapturedProcess::WaitResult CapturedProcess::Wait(std::chrono::milliseconds limit) {
  if (handles_->process == nullptr) return WaitResult::kFailed;
  const DWORD ms = limit.count() <= 0 ? 0 : static_cast<DWORD>(limit.count());
  switch (WaitForSingleObject(handles_->process, ms)) {
    case WAIT_TIMEOUT:
      return WaitResult::kTimedOut;
    case WAIT_OBJECT_0:
      return WaitResult::kEnded;
    default:
      return WaitResult::kFailed;
  }
}

std::size_t CapturedProcess::BytesWaiting() {
  DWORD waiting = 0;
  if (handles_->read_end == nullptr ||
      !PeekNamedPipe(handles_->read_end, nullptr, 0, nullptr, &waiting, nullptr)) {
    return 0;
  }
  return waiting;
}

std::size_t CapturedProcess::Read(char* into, std::size_t size) {
  DWORD got = 0;
  if (handles_->read_end == nullptr ||
      !ReadFile(handles_->read_end, into, static_cast<DWORD>(size), &got, nullptr)) {
    return 0;
  }
  return got;
}

// Windows has no polite stop for a console program that has no console of
// its own to receive Ctrl+C; the converter is ended outright.
void CapturedProcess::Terminate() {
  if (handles_->process == nullptr || handles_->Ended()) return;
  TerminateProcess(handles_->process, 1);
  WaitForSingleObject(handles_->process, kTerminateWaitMs);
}

void CapturedProcess::Close() {
  if (!handles_) return;
  if (handles_->process != nullptr && !handles_->Ended()) Terminate();
  handles_->CloseAll();  // process, thread, read end, write end
}

}  // namespace orlanvex
