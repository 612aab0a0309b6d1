/*
 * Turns a Windows error code into text, trying the system's US English words first, then its words
 * in another language, then the bare number. Czech is joined only to the English words and comes
 * from two tables, one leading through an errno value and one holding the words directly.
 */
#include "platform/windows_error_text.h"

#include <windows.h>

#include <cerrno>
#include <optional>

#include "platform/error_text.h"
#include "platform/wide_text.h"

namespace orlanvex {

namespace {

struct SameAsErrno {
  DWORD code;
  int errno_value;
};

// The codes a file, a folder or a program start is refused with that users
// meet, said in the Czech of the errno value they stand for.
constexpr SameAsErrno kSameAsErrno[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_SHARING_VIOLATION, EBUSY},
    {ERROR_LOCK_VIOLATION, EBUSY},
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_DIR_NOT_EMPTY, ENOTEMPTY},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_TOO_MANY_OPEN_FILES, EMFILE},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
    {ERROR_OUTOFMEMORY, ENOMEM},
    {ERROR_INVALID_PARAMETER, EINVAL},
    {ERROR_CRC, EIO},
    {ERROR_READ_FAULT, EIO},
    {ERROR_WRITE_FAULT, EIO},
    {ERROR_BAD_EXE_FORMAT, ENOEXEC},
};

struct CzechWords {
  DWORD code;
  const char* czech;
};

// Codes no errno value stands for.
constexpr CzechWords kCzech[] = {
    {ERROR_INVALID_NAME, "Název souboru, adresáře nebo jednotky je nesprávný"},
    {ERROR_DIRECTORY, "Název adresáře je neplatný"},
    {ERROR_BAD_PATHNAME, "Cesta je neplatná"},
    {ERROR_NOT_READY, "Zařízení není připraveno"},
};

// A code in neither table gives an empty string, which the caller takes as having no Czech to add.
std::string CzechOf(DWORD code) {
  for (const SameAsErrno& same : kSameAsErrno) {
    if (same.code == code) return CzechErrorWords(same.errno_value);
  }
  for (const CzechWords& words : kCzech) {
    if (words.code == code) return words.czech;
  }
  return {};
}

// Without the line break and the full stop the system's texts end with.
std::optional<std::string> SystemWords(DWORD code, DWORD language) {
  wchar_t* text = nullptr;
  // With ALLOCATE_BUFFER the system allocates the text and stores its address in the pointer,
  // hence the cast of the pointer's own address. IGNORE_INSERTS leaves placeholders such as %1 as
  // they stand, because no values are passed for them.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, language, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0) return std::nullopt;
  // The text is copied before LocalFree gives the system's buffer back; length does not count the
  // terminating zero.
  std::wstring message(text, length);
  LocalFree(text);
  // "Access is denied." followed by \r\n loses \n, \r and the full stop in turn, so that " | " and
  // the Czech can follow on the same line.
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                              message.back() == L' ' || message.back() == L'.')) {
    message.pop_back();
  }
  return WideToUtf8(message);
}

}  // namespace

std::string WindowsErrorText(unsigned long code) {
  const DWORD error = static_cast<DWORD>(code);
  if (const std::optional<std::string> english =
          SystemWords(error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US))) {
    const std::string czech = CzechOf(error);
    return czech.empty() ? *english : *english + " | " + czech;
  }
  // Language 0 lets the system choose among the languages it has, for when the English messages
  // are not installed.
  if (const std::optional<std::string> own = SystemWords(error, 0)) return *own;
  return "error " + std::to_string(code) + " | chyba " + std::to_string(code);
}

}  // namespace orlanvex
