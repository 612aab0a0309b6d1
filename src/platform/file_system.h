// The file-system operations the run and the conversion use. Paths are UTF-8
// text built by concatenation; kPathSeparator is what goes between parts.
// Operations whose outcome the run ignores return a bool instead of raising.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace orlanvex {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

std::filesystem::path ToFsPath(const std::string& utf8);
std::string FromFsPath(const std::filesystem::path& path);
// The last part of a path, by this system's separators: "walk.flc".
std::string FileNameOf(const std::string& path);

// The type of a listed entry, a link as a link, from the listing itself where
// the system's listing tells it (Linux, Windows), without a look at each file:
// folders of a thousand sprites are listed several times a run.
std::filesystem::file_type ListedType(const std::filesystem::directory_entry& entry);

bool FileExists(const std::string& path);  // a regular file; a folder does not count
bool DirectoryExists(const std::string& path);
bool ForceDirectories(const std::string& path);  // with every missing parent
bool DeleteFileAt(const std::string& path);
bool CopyFileReplacing(const std::string& from, const std::string& to);
// Gives the file at from the name to, replacing a file of that name, in one
// step on one volume; the system's reason when it could not.
std::error_code MoveFileReplacing(const std::string& from, const std::string& to);
// The same for a file about to be replaced, set aside so that its
// replacement can be undone: it moves where MoveFileReplacing could replace
// it, and a read-only file, which Windows keeps from being replaced, stays.
std::error_code MoveFileAside(const std::string& from, const std::string& to);
// A file the system keeps from being replaced by a move: read-only on
// Windows; none on POSIX, where a folder's permissions decide.
bool ReplaceRefused(const std::string& path);

// Makes folder with its missing parents; raises Error "Cannot create folder
// | Nelze vytvořit adresář <folder>: <reason>" (CannotText) when it does not
// stand as a folder afterwards.
void MakeFolder(const std::string& folder);

// Makes folder with its missing parents and proves that it takes files, by
// creating and removing a small file in it; raises Error naming the folder
// and the system's reason when either fails.
void PrepareWritableFolder(const std::string& folder);

// The one write probe: creates and removes a small file in folder. The
// system's reason when the file cannot be made, nothing when it can.
std::optional<std::string> WriteRefusal(const std::string& folder);
// An existing folder that takes files, by that probe.
bool FolderWritable(const std::string& folder);

// The folder of the running executable, ending with kPathSeparator.
std::string ProgramFolder();

// A folder the system installs programs into: /usr and below on POSIX, the
// Program Files folders on Windows. A program there is the system's, and
// writes nothing beside itself, whoever runs it.
bool IsSystemProgramFolder(const std::string& folder);

// Writes bytes to path, creating or replacing it whole (a link standing at
// path is replaced, never written through); raises Error naming the file.
void WriteWholeFile(const std::string& path, const std::string& bytes);

// Writes bytes to path in one write under that name alone where nothing
// stands there yet (so in a unit's staging folder, where every file is new:
// one new name per file), else as WriteWholeFile does. Raises Error naming
// the file.
void WriteFileOnce(const std::string& path, std::string_view bytes);

enum class ReadFault { kNone, kCannotOpen, kCannotRead, kTooLarge };

// A whole file's bytes, or why they are not there. error is the bare reason
// ("Cannot open file | Nelze otevřít soubor: <system's reason>", "Cannot
// read file | ...: ...", "File larger than N bytes | Soubor větší než N B");
// whoever reads the file puts its name in front.
struct WholeFile {
  std::vector<std::uint8_t> bytes;
  ReadFault fault = ReadFault::kNone;
  std::string reason;  // the system's reason, or the limit passed
  std::string error;   // fault and reason in words; empty when the file was read whole
};

// Opens path once and reads it to its end; a file of more than max_bytes is
// refused without its bytes being kept. On Windows others may read the file
// meanwhile, but not write it.
WholeFile ReadWholeFile(const std::string& path, std::size_t max_bytes);

// Whether this process may read the file, asked of the system without
// opening it: the system's reason when not, an empty code when it may.
std::error_code ReadAccess(const std::string& path);

}  // namespace orlanvex
