// What a converter started on Windows inherits: its own pipe and input, and
// nothing else the program holds open at that moment on another thread.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/wide_text.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

std::string Fake(const std::string& name) {
  return std::string(ORLANVEX_FAKE_CONVERTERS) + kPathSeparator + name + ".exe";
}

// A worker writing a sprite holds an inheritable handle while another starts
// the converter; once the worker closes it, the sprite must be free to rename,
// though the converter still runs.
TEST(CapturedProcessWin32, ChildKeepsNoFileTheProgramHeldOpen) {
  test::TempDir dir;
  const std::string part = dir.Folder() + "0_0.bmp.part";
  const std::string sprite = dir.Folder() + "0_0.bmp";
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE held = CreateFileW(Utf8ToWide(part).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  CapturedProcess::Started started = CapturedProcess::Start(Fake("never_ends"), {});
  CloseHandle(held);
  ASSERT_NE(started.process, nullptr) << started.error;

  const BOOL moved =
      MoveFileExW(Utf8ToWide(part).c_str(), Utf8ToWide(sprite).c_str(), MOVEFILE_REPLACE_EXISTING);
  const DWORD reason = GetLastError();
  started.process->Terminate();
  started.process->Close();
  EXPECT_TRUE(moved) << "the converter holds the file: error " << reason;
}

}  // namespace
}  // namespace orlanvex
