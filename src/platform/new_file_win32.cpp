#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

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

// CREATE_NEW fails on any name that stands, a link or a junction too, so
// nothing is opened through one. No security attributes: not inherited.
HANDLE CreateNew(const std::wstring& path) {
  return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

// Wine's own: the Unix path of a Windows one, allocated on the process heap;
// not there on Windows itself.
using UnixNameOf = char*(CDECL*)(const wchar_t*);

UnixNameOf WineUnixNameOf() {
  static const auto unix_name_of = reinterpret_cast<UnixNameOf>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  return unix_name_of;
}

// The folder of path as Wine's namespace of Unix paths names it, or nothing
// where Wine is not there or that name would not come back unchanged (not
// plain ASCII, a backslash in it).
std::optional<std::wstring> UnixNamespaceFolder(const std::wstring& path, std::size_t cut) {
  const UnixNameOf unix_name_of = WineUnixNameOf();
  if (unix_name_of == nullptr) return std::nullopt;
  // "C:" alone would be the drive's current folder, not its root.
  const bool drive_root = cut > 0 && path[cut - 1] == L':';
  char* unix_folder = unix_name_of(path.substr(0, drive_root ? cut + 1 : cut).c_str());
  if (unix_folder == nullptr) return std::nullopt;
  std::string_view unix_path(unix_folder);
  while (!unix_path.empty() && unix_path.back() == '/') unix_path.remove_suffix(1);
  std::optional<std::wstring> folder = std::wstring(L"\\\\?\\unix");
  for (auto c = unix_path.begin(); c != unix_path.end() && folder; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte >= 0x80 || byte == '\\') {
      folder.reset();
    } else {
      folder->push_back(byte == '/' ? L'\\' : static_cast<wchar_t>(byte));
    }
  }
  HeapFree(GetProcessHeap(), 0, unix_folder);
  return folder;
}

// Wine matches a Windows name letter case aside: a name that does not stand
// yet makes it read the whole folder for one in another case, so a folder
// filled with N new files is read N times. In its namespace of Unix paths a
// name is matched as written: the folder, which stands, is found once the
// ordinary way, the new name then exactly. Every name a run makes new in a
// folder is its own, written in one case; nothing standing is written
// through or replaced either way.
std::optional<std::wstring> ExactName(const std::wstring& path) {
  const std::size_t cut = path.find_last_of(L"\\/");
  if (cut == std::wstring::npos || cut == 0 || cut + 1 == path.size()) return std::nullopt;
  std::optional<std::wstring> exact = UnixNamespaceFolder(path, cut);
  if (exact) exact->append(path, cut, std::wstring::npos);
  return exact;
}

}  // namespace

// A creation Wine's exact name refuses for any reason but a name standing
// is made again by the path as given, so that failures and their reasons are
// Windows' own.
NewFileOutcome CreateNewFile(const std::string& path, std::string_view bytes) {
  std::wstring wide = Utf8ToWide(path);
  HANDLE file = INVALID_HANDLE_VALUE;
  if (std::optional<std::wstring> exact = ExactName(wide)) {
    file = CreateNew(*exact);
    if (file != INVALID_HANDLE_VALUE) {
      wide = std::move(*exact);
    } else if (GetLastError() == ERROR_FILE_EXISTS) {
      return {false, LastError()};
    }
  }
  if (file == INVALID_HANDLE_VALUE) file = CreateNew(wide);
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
