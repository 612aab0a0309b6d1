#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/cannot_text.h"
#include "platform/error.h"
#include "platform/error_text.h"
#include "platform/new_file.h"

#ifdef _WIN32
#include <io.h>     // _waccess
#include <share.h>  // _SH_DENYWR
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace orlanvex {

namespace fs = std::filesystem;

fs::path ToFsPath(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string FromFsPath(const fs::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

std::string FileNameOf(const std::string& path) {
  return FromFsPath(ToFsPath(path).filename());
}

fs::file_type ListedType(const fs::directory_entry& entry) {
  std::error_code ec;
  if (entry.is_symlink(ec)) return fs::file_type::symlink;
  if (entry.is_directory(ec)) return fs::file_type::directory;
  if (entry.is_regular_file(ec)) return fs::file_type::regular;
  return entry.symlink_status(ec).type();
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(ToFsPath(path), ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(ToFsPath(path), ec);
}

bool ForceDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(ToFsPath(path), ec);
  return DirectoryExists(path);
}

bool DeleteFileAt(const std::string& path) {
  std::error_code ec;
  return fs::remove(ToFsPath(path), ec);
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
  std::error_code ec;
  return fs::copy_file(ToFsPath(from), ToFsPath(to), fs::copy_options::overwrite_existing, ec);
}

namespace {

constexpr const char* kPartSuffix = ".part";
// Begins like the run's own folders' names, so that a probe a killed run
// left in an export folder goes with them (run/staging_names.h).
constexpr const char* kWriteProbeName = "~orlanvex-write-probe";

std::FILE* OpenForReading(const std::string& path) {
#ifdef _WIN32
  return _wfsopen(ToFsPath(path).c_str(), L"rbN", _SH_DENYWR);
#else
  return std::fopen(path.c_str(), "rb");
#endif
}

// Gives the file at from the name to, replacing a file of that name.
std::error_code MoveReplacing(const std::string& from, const std::string& to) {
#ifdef _WIN32
  if (MoveFileExW(ToFsPath(from).c_str(), ToFsPath(to).c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return {};
  }
  return std::error_code(static_cast<int>(GetLastError()), std::system_category());
#else
  std::error_code ec;
  fs::rename(ToFsPath(from), ToFsPath(to), ec);
  return ec;
#endif
}

void Discard(const std::string& path) {
  std::error_code ec;
  fs::remove(ToFsPath(path), ec);
}

}  // namespace

// A permission, a read-only disk or a file in the folder's place all show
// here, before any work, rather than at the first file written much later.
void MakeFolder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(ToFsPath(folder), ec);
  if (!DirectoryExists(folder)) {
    const std::string reason = ec ? ErrorText(ec) : kNotAFolderReason;
    throw Error(CannotText(Cannot::kCreateFolder, folder, reason));
  }
}

void PrepareWritableFolder(const std::string& folder) {
  MakeFolder(folder);
  if (const std::optional<std::string> refusal = WriteRefusal(folder)) {
    throw Error(CannotText(Cannot::kWriteIntoFolder, folder, *refusal));
  }
}

// Tried rather than judged from permission bits: Windows folders carry
// access lists, and a read-only mount shows write bits it does not honour.
// The probe is made new under a name of its own, so that nothing standing in
// the folder is written through or removed.
std::optional<std::string> WriteRefusal(const std::string& folder) {
  const bool ends_with_separator = !folder.empty() && folder.back() == kPathSeparator;
  const std::string probe = folder + (ends_with_separator ? "" : std::string(1, kPathSeparator)) +
                            UniqueName(kWriteProbeName);
  const NewFileOutcome outcome = CreateNewFile(probe, {});
  if (!outcome.created) return ErrorText(outcome.error);
  Discard(probe);
  return std::nullopt;
}

bool FolderWritable(const std::string& folder) {
  return DirectoryExists(folder) && !WriteRefusal(folder);
}

// The bytes go into a file beside the target first, which then takes the
// target's name: a write that fails part way (a full disk) leaves neither a
// cut-off file nor a damaged earlier one under that name.
std::error_code MoveFileReplacing(const std::string& from, const std::string& to) {
  return MoveReplacing(from, to);
}

bool ReplaceRefused(const std::string& path) {
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesW(ToFsPath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
#else
  (void)path;
  return false;
#endif
}

std::error_code MoveFileAside(const std::string& from, const std::string& to) {
#ifdef _WIN32
  if (ReplaceRefused(from)) return std::error_code(ERROR_ACCESS_DENIED, std::system_category());
#endif
  return MoveReplacing(from, to);
}

// The file beside the target is made new under a name no one else picks: a
// link planted at a fixed name such as NAME.part would be written through.
void WriteWholeFile(const std::string& path, const std::string& bytes) {
  const std::string part_path = UniqueName(path) + kPartSuffix;
  const NewFileOutcome outcome = CreateNewFile(part_path, bytes);
  if (!outcome.created) {
    throw Error(CannotText(Cannot::kCreateFile, path, ErrorText(outcome.error)));
  }
  if (outcome.error) throw Error(CannotText(Cannot::kWriteFile, path, ErrorText(outcome.error)));
  if (const std::error_code ec = MoveReplacing(part_path, path)) {
    Discard(part_path);
    throw Error(CannotText(Cannot::kWriteFile, path, ErrorText(ec)));
  }
}

void WriteFileOnce(const std::string& path, std::string_view bytes) {
  const NewFileOutcome outcome = CreateNewFile(path, bytes);
  if (outcome.created) {
    if (outcome.error) throw Error(CannotText(Cannot::kWriteFile, path, ErrorText(outcome.error)));
    return;
  }
  if (outcome.error != std::errc::file_exists) {
    throw Error(CannotText(Cannot::kCreateFile, path, ErrorText(outcome.error)));
  }
  WriteWholeFile(path, std::string(bytes));
}

}  // namespace orlanvex

namespace orlanvex {

namespace {

constexpr std::size_t kReadBlock = std::size_t{1} << 16;

void TooLarge(std::size_t max_bytes, WholeFile& whole) {
  whole.fault = ReadFault::kTooLarge;
  whole.reason = std::to_string(max_bytes) + " bytes";
  whole.error = "File larger than " + whole.reason + " | Soubor větší než " +
                std::to_string(max_bytes) + " B";
}

// Reads in blocks up to one byte past the limit, so a file that grew since
// its size was asked, or whose size the system does not tell, is still caught.
void ReadAll(std::FILE* file, std::size_t max_bytes, WholeFile& whole) {
  std::vector<std::uint8_t>& bytes = whole.bytes;
  std::size_t got = 0;
  do {
    const std::size_t block = std::min(kReadBlock, max_bytes + 1 - bytes.size());
    bytes.resize(bytes.size() + block);
    got = std::fread(bytes.data() + bytes.size() - block, 1, block, file);
    bytes.resize(bytes.size() - block + got);
  } while (got > 0 && bytes.size() <= max_bytes);
  if (bytes.size() > max_bytes) {
    TooLarge(max_bytes, whole);
  } else if (std::ferror(file) != 0) {
    whole.fault = ReadFault::kCannotRead;
    whole.reason = ErrorText(errno);
    whole.error = CannotText(Cannot::kReadFile, "", whole.reason);
  }
}

}  // namespace

WholeFile ReadWholeFile(const std::string& path, std::size_t max_bytes) {
  WholeFile whole;
  std::FILE* file = OpenForReading(path);
  if (file == nullptr) {
    whole.fault = ReadFault::kCannotOpen;
    whole.reason = ErrorText(errno);
    whole.error = CannotText(Cannot::kOpenFile, "", whole.reason);
    return whole;
  }
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(ToFsPath(path), ec);
  if (!ec && size > max_bytes) {
    TooLarge(max_bytes, whole);
  } else {
    if (!ec) whole.bytes.reserve(static_cast<std::size_t>(size));
    ReadAll(file, max_bytes, whole);
  }
  std::fclose(file);
  if (whole.fault != ReadFault::kNone) whole.bytes = {};
  return whole;
}

std::error_code ReadAccess(const std::string& path) {
#ifdef _WIN32
  constexpr int kReadMode = 4;
  if (_waccess(ToFsPath(path).c_str(), kReadMode) == 0) return {};
#else
  if (access(path.c_str(), R_OK) == 0) return {};
#endif
  return std::error_code(errno, std::generic_category());
}

}  // namespace orlanvex
