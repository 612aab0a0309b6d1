#include <windows.h>

#include <algorithm>

#include "platform/new_file.h"
#include "platform/wide_text.h"

namespace orlanvex {

namespace {

constexpr DWORD kLargestWrite = 1u << 30;

std::error_code LastError() {
  return {static_cast<int>(GetLastError()), std::system_category()};
}

std::error_code WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kLargestWrite));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return LastError();
    bytes.remove_prefix(written);
  }
  return {};
}

}  // namespace

// CREATE_NEW fails on any name that stands, a link or a junction too, so
// nothing is opened through one. No security attributes: not inherited.
NewFileOutcome CreateNewFile(const std::string& path, std::string_view bytes) {
  const std::wstring wide = Utf8ToWide(path);
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {false, LastError()};
  std::error_code error = WriteAll(file, bytes);
  if (!CloseHandle(file) && !error) error = LastError();
  if (error) DeleteFileW(wide.c_str());
  return {true, error};
}

bool IsLink(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Utf8ToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::error_code HardLinkFile(const std::string& existing, const std::string& link) {
  if (CreateHardLinkW(Utf8ToWide(link).c_str(), Utf8ToWide(existing).c_str(), nullptr)) return {};
  return LastError();
}

// Without MOVEFILE_REPLACE_EXISTING a name that stands, a folder too, refuses.
std::error_code MoveFolderToNewName(const std::string& from, const std::string& to) {
  if (MoveFileExW(Utf8ToWide(from).c_str(), Utf8ToWide(to).c_str(), 0)) return {};
  return LastError();
}

}  // namespace orlanvex
