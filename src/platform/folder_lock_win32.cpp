#include <windows.h>

#include <system_error>

#include "platform/error_text.h"
#include "platform/folder_lock.h"
#include "platform/wide_text.h"

namespace orlanvex {

namespace {

// Asked to add files but sharing that right with no one: a second run asking
// the same meets a sharing violation, while Explorer and other programs,
// which open a folder only to read it, and every file opened inside it, go on.
constexpr DWORD kLockAccess = FILE_LIST_DIRECTORY | FILE_ADD_FILE;
constexpr DWORD kLockSharing = FILE_SHARE_READ | FILE_SHARE_DELETE;

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
  HANDLE handle = CreateFileW(Utf8ToWide(folder).c_str(), kLockAccess, kLockSharing, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD reason = GetLastError();
    if (reason == ERROR_SHARING_VIOLATION)
      throw FolderHeld(
          ErrorText(std::error_code(static_cast<int>(reason), std::system_category())));
    throw Error(ErrorText(std::error_code(static_cast<int>(reason), std::system_category())));
  }
  handle_ = reinterpret_cast<std::intptr_t>(handle);
}

FolderLock::~FolderLock() {
  CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace orlanvex
