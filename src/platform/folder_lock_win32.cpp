#include <windows.h>

#include <system_error>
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
      throw FolderHeld(std::system_category().message(static_cast<int>(reason)));
    throw Error(std::system_category().message(static_cast<int>(reason)));
  }
  handle_ = reinterpret_cast<std::intptr_t>(handle);
}

FolderLock::~FolderLock() {
  CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace orlanvex
