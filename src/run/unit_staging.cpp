#include "run/unit_staging.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "convert/slot_sprites.h"
#include "platform/cannot_text.h"
#include "platform/error.h"
#include "platform/error_text.h"
#include "platform/file_system.h"
#include "platform/new_file.h"
#include "run/staging_names.h"

namespace orlanvex {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLinkReason =
    "it is a link, and the run writes nowhere a link leads | je to odkaz a převod nezapisuje "
    "nikam, kam odkaz vede";

std::string Join(const std::string& folder, std::string_view name) {
  return folder + kPathSeparator + std::string(name);
}

bool Stands(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(ToFsPath(path), ec));
}

// The names in folder of the regular files not of the run's own, sorted.
std::vector<std::string> UnitFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(ToFsPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = FromFsPath(it->path().filename());
    if (IsReservedName(name) || ListedType(*it) != fs::file_type::regular) {
      continue;
    }
    names.push_back(name);
  }
  if (ec) throw Error(CannotText(Cannot::kReadFolder, folder, ErrorText(ec)));
  std::sort(names.begin(), names.end());
  return names;
}

// "Export/" as "Export", so that the paths joined to it are the unit's own;
// a root of the file system keeps its separator.
std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == kPathSeparator) &&
         ToFsPath(folder).has_relative_path()) {
    folder.pop_back();
  }
  return folder;
}

std::vector<std::string> PartsBelow(const std::string& root, const std::string& dir) {
  std::vector<std::string> parts;
  const fs::path relative = ToFsPath(dir).lexically_relative(ToFsPath(root));
  for (const fs::path& part : relative) {
    if (part != ".") parts.push_back(FromFsPath(part));
  }
  return parts;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

void FailOn(std::error_code ec, const std::string& file) {
  if (ec) throw Error(CannotText(Cannot::kWriteFile, file, ErrorText(ec)));
}

std::string JoinedLines(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + '\n';
  return text;
}

std::vector<std::string> SplitLines(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::string> lines(1);
  for (const std::uint8_t byte : bytes) {
    if (byte == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += static_cast<char>(byte);
    }
  }
  lines.pop_back();
  return lines;
}

// What a file-by-file commit removes once its files are in; the marker is
// small, and only the run writes it.
constexpr std::size_t kMarkerLimit = std::size_t{1} << 20;

void RemoveNames(const std::string& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!IsReservedName(name) && FileExists(Join(folder, name))) DeleteFileAt(Join(folder, name));
  }
}

// What stands in folder, each name with its type as the listing gives it
// (a link as a link): one listing instead of a look at each name.
std::map<std::string, fs::file_type> EntriesOf(const std::string& folder) {
  std::map<std::string, fs::file_type> entries;
  std::error_code ec;
  for (fs::directory_iterator it(ToFsPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
    entries[FromFsPath(it->path().filename())] = ListedType(*it);
  }
  return entries;
}

// A staged file's move, and where the file it replaced waits meanwhile.
struct Moved {
  std::string name;
  bool replaced = false;
};

// Best effort, last move first: each new file goes back to the staging
// folder, and what it replaced takes its place again.
void PutBack(const std::vector<Moved>& moved, const std::string& staging, const std::string& unit,
             const std::string& replaced) {
  for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
    MoveFileReplacing(Join(unit, it->name), Join(staging, it->name));
    if (it->replaced) MoveFileReplacing(Join(replaced, it->name), Join(unit, it->name));
  }
}

// Each file the unit replaces is set aside before its new one moves in, so
// that a move that fails part way (a sprite another program holds open on
// Windows) can put back what was there. earlier: what stands in the unit's
// folder under those names.
void MoveIntoPlace(const std::vector<std::string>& names, const std::string& staging,
                   const std::string& unit, const std::map<std::string, fs::file_type>& earlier) {
  const std::string replaced = Join(staging, kReplacedName);
  std::vector<Moved> moved;
  bool replaced_made = false;
  try {
    for (const std::string& name : names) {
      const std::string to = Join(unit, name);
      Moved step{name, earlier.count(name) != 0};
      if (step.replaced) {
        std::error_code ec;
        if (!replaced_made && !fs::create_directory(ToFsPath(replaced), ec) && ec) {
          throw Error(CannotText(Cannot::kCreateFolder, replaced, ErrorText(ec)));
        }
        replaced_made = true;
        FailOn(MoveFileAside(to, Join(replaced, name)), to);
      }
      moved.push_back(step);
      FailOn(MoveFileReplacing(Join(staging, name), to), to);
    }
  } catch (const Error&) {
    PutBack(moved, staging, unit, replaced);
    throw;
  }
}

// What stands in folder under names, each with its type, a link as a link:
// a look at each name, for a few names in a large folder.
std::map<std::string, fs::file_type> EntriesNamed(const std::string& folder,
                                                  const std::vector<std::string>& names) {
  std::map<std::string, fs::file_type> entries;
  for (const std::string& name : names) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(ToFsPath(Join(folder, name)), ec);
    if (fs::exists(status)) entries[name] = status.type();
  }
  return entries;
}

// A place taken by something that is no file would stop the moves part way.
void CheckPlaces(const std::vector<std::string>& names, const std::string& unit,
                 const std::map<std::string, fs::file_type>& earlier) {
  for (const std::string& name : names) {
    const auto found = earlier.find(name);
    if (found != earlier.end() && found->second == fs::file_type::directory) {
      throw Error(CannotText(Cannot::kWriteFile, Join(unit, name),
                             ErrorText(std::make_error_code(std::errc::is_a_directory))));
    }
  }
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(ToFsPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(FromFsPath(it->path().filename()));
  }
  return names;
}

// The names of the files moved in ahead, as the staging folder's lists say.
std::vector<std::string> NamesMovedAhead(const std::string& staging) {
  std::vector<std::string> names;
  for (const std::string& list : NamesIn(staging)) {
    if (!list.starts_with(kAheadListPrefix)) continue;
    const WholeFile file = ReadWholeFile(Join(staging, list), kMarkerLimit);
    if (!file.error.empty()) {
      throw Error(CannotText(Cannot::kReadFile, Join(staging, list), file.error));
    }
    for (std::string& name : SplitLines(file.bytes)) names.push_back(std::move(name));
  }
  return names;
}

// Undoes the moves ahead of a commit that never began: a file moved in
// leaves the unit's folder, an earlier file set aside comes back, and a file
// listed but not yet moved stays in the staging folder, to go with it.
void TakeBackAhead(const std::string& staging, const std::string& unit) {
  const std::string replaced = Join(staging, kReplacedName);
  for (const std::string& name : NamesMovedAhead(staging)) {
    const std::string aside = Join(replaced, name);
    const std::string placed = Join(unit, name);
    if (Stands(aside)) {
      FailOn(MoveFileReplacing(aside, placed), placed);
    } else if (!Stands(Join(staging, name)) && FileExists(placed)) {
      std::error_code ec;
      fs::remove(ToFsPath(placed), ec);
      FailOn(ec, placed);
    }
  }
}

// The files of a staging folder whose commit had begun, moved in over
// whatever stands; then the names it was to remove go.
void RollForward(const std::string& staging, const std::string& unit) {
  const WholeFile marker = ReadWholeFile(Join(staging, kCommitMarkerName), kMarkerLimit);
  if (!marker.error.empty()) {
    throw Error(CannotText(Cannot::kReadFile, Join(staging, kCommitMarkerName), marker.error));
  }
  for (const std::string& name : UnitFilesIn(staging)) {
    FailOn(MoveFileReplacing(Join(staging, name), Join(unit, name)), Join(unit, name));
  }
  RemoveNames(unit, SplitLines(marker.bytes));
  RemoveTree(staging);
}

// A unit's staging folder left by a run that ended without removing it:
// moved in when its move into place had begun (a commit marker inside, or
// the earlier folder set aside), else removed, with what it had moved in
// ahead taken back out.
void RecoverStaging(const std::string& staging, const std::string& unit, const std::string& aside) {
  if (Stands(Join(staging, kCommitMarkerName))) {
    RollForward(staging, unit);
  } else if (!aside.empty() && Stands(aside) && !Stands(unit)) {
    if (const std::error_code ec = MoveFolderToNewName(staging, unit)) {
      throw Error(CannotText(Cannot::kWriteIntoFolder, unit, ErrorText(ec)));
    }
  } else {
    TakeBackAhead(staging, unit);
    RemoveTree(staging);
  }
}

// An earlier unit folder set aside: it comes back where the new one never
// arrived, and goes where the new one did.
void RecoverAside(const std::string& aside, const std::string& unit) {
  if (Stands(unit)) {
    RemoveTree(aside);
  } else if (const std::error_code ec = MoveFolderToNewName(aside, unit)) {
    throw Error(CannotText(Cannot::kWriteIntoFolder, unit, ErrorText(ec)));
  }
}

std::string After(std::string_view prefix, const std::string& name) {
  return name.substr(prefix.size());
}

// Staging folders first, so that an earlier folder set aside is judged with
// its new one in place or gone; then the folders below, links not followed.
void RecoverFolder(const std::string& folder) {
  for (const std::string& name : NamesIn(folder)) {
    const std::string path = Join(folder, name);
    if (!IsReservedName(name)) continue;
    if (IsLink(path)) {
      DeleteFileAt(path);  // the link alone; it leads nowhere of the run's own
    } else if (name == kInnerStagingName) {
      RecoverStaging(path, folder, {});
    } else if (name.starts_with(kStagingPrefix)) {
      const std::string unit = After(kStagingPrefix, name);
      RecoverStaging(path, Join(folder, unit), Join(folder, std::string(kAsidePrefix) + unit));
    } else if (name.starts_with(kInnerStagingName) || name.starts_with(kLegacyStagingName)) {
      RemoveTree(path);  // a GIF copies' staging folder, or an earlier version's
    } else if (FileExists(path)) {
      DeleteFileAt(path);  // a write probe, made and removed while the run held the folder
    }
  }
  for (const std::string& name : NamesIn(folder)) {
    if (name.starts_with(kAsidePrefix)) {
      RecoverAside(Join(folder, name), Join(folder, After(kAsidePrefix, name)));
    }
  }
  for (const auto& [name, type] : EntriesOf(folder)) {
    const std::string path = Join(folder, name);
    // IsLink as well: on Windows the listing tells a junction as a folder.
    if (!IsReservedName(name) && type == fs::file_type::directory && !IsLink(path)) {
      RecoverFolder(path);
    }
  }
}

}  // namespace

UnitStaging::UnitStaging(std::string export_root, std::string export_dir)
    : root_(WithoutTrailingSeparator(std::move(export_root))),
      export_dir_(WithoutTrailingSeparator(std::move(export_dir))) {
  inner_ = PartsBelow(root_, export_dir_).empty();
  if (inner_) {
    folder_ = Join(export_dir_, kInnerStagingName);
    return;
  }
  const std::string parent = FromFsPath(ToFsPath(export_dir_).parent_path());
  const std::string name = FileNameOf(export_dir_);
  folder_ = Join(parent, std::string(kStagingPrefix) + name);
  aside_ = Join(parent, std::string(kAsidePrefix) + name);
}

// Every folder from the root down is looked at before any is made, so that
// a link on the way stops the unit before anything is written through it.
void UnitStaging::Prepare() {
  RefuseLinkedFolder(root_);
  const std::vector<std::string> parts = PartsBelow(root_, export_dir_);
  std::string at = root_;
  for (const std::string& part : parts) {
    if (IsReservedName(part)) {
      throw Error(CannotText(Cannot::kWriteIntoFolder, export_dir_,
                             "the name " + part + " is kept for Orlanvex's own folders | název " +
                                 part + " patří vlastním složkám Orlanvexu"));
    }
    at = Join(at, part);
    RefuseLinkedFolder(at);
  }
  at = root_;
  for (std::size_t i = 0; i + (inner_ ? 0 : 1) < parts.size(); ++i) {
    at = Join(at, parts[i]);
    if (DirectoryExists(at)) continue;
    std::error_code ec;
    if (!fs::create_directory(ToFsPath(at), ec)) {
      throw Error(CannotText(Cannot::kCreateFolder, at, ec ? ErrorText(ec) : kNotAFolderReason));
    }
    made_.push_back(at);
  }
  std::error_code ec;
  if (!fs::create_directory(ToFsPath(folder_), ec)) {
    throw Error(
        CannotText(Cannot::kCreateFolder, folder_,
                   ec ? ErrorText(ec) : ErrorText(std::make_error_code(std::errc::file_exists))));
  }
}

void UnitStaging::Commit(const std::vector<std::string>& removed) {
  if (inner_ || !SwapFolders(removed)) CommitFileByFile(removed);
  CommitGifCopies();
}

// The unit's earlier files that stay (those it does not replace or remove)
// are linked into the staging folder, so that the folders can trade places.
// False, with nothing changed, where they cannot: the earlier folder holds a
// folder or a link, a file the system keeps from being replaced (read-only
// on Windows), a file that cannot be linked or a folder that cannot be moved
// (one of its files open elsewhere, on Windows).
bool UnitStaging::SwapFolders(const std::vector<std::string>& removed) {
  if (!Stands(export_dir_)) {
    if (const std::error_code ec = MoveFolderToNewName(folder_, export_dir_)) {
      throw Error(CannotText(Cannot::kCreateFolder, export_dir_, ErrorText(ec)));
    }
    return true;
  }
  const std::vector<std::string> staged = UnitFilesIn(folder_);
  const std::set<std::string> replaced(staged.begin(), staged.end());
  const std::set<std::string> dropped(removed.begin(), removed.end());
  std::vector<std::string> carried;
  const auto uncarry = [&] {
    for (const std::string& name : carried) DeleteFileAt(Join(folder_, name));
    return false;
  };
  for (const std::string& name : NamesIn(export_dir_)) {
    const std::string path = Join(export_dir_, name);
    if (IsLink(path) || !FileExists(path)) return uncarry();
    if (replaced.count(name) != 0) {
      if (ReplaceRefused(path)) return uncarry();
      continue;
    }
    if (dropped.count(name) != 0) continue;
    if (HardLinkFile(path, Join(folder_, name))) return uncarry();
    carried.push_back(name);
  }
  if (MoveFolderToNewName(export_dir_, aside_)) return uncarry();
  if (const std::error_code ec = MoveFolderToNewName(folder_, export_dir_)) {
    MoveFolderToNewName(aside_, export_dir_);
    uncarry();
    throw Error(CannotText(Cannot::kWriteIntoFolder, export_dir_, ErrorText(ec)));
  }
  RemoveTree(aside_);
  return true;
}

// The marker goes in whole before the first move: from then on a run killed
// part way is finished by the next, never left half old.
void UnitStaging::CommitFileByFile(const std::vector<std::string>& removed) {
  const std::vector<std::string> names = UnitFilesIn(folder_);
  const std::map<std::string, fs::file_type> earlier = EntriesOf(export_dir_);
  CheckPlaces(names, export_dir_, earlier);
  const std::string marker = Join(folder_, kCommitMarkerName);
  WriteWholeFile(marker, JoinedLines(removed));
  try {
    MoveIntoPlace(names, folder_, export_dir_, earlier);
  } catch (const Error&) {
    DeleteFileAt(marker);
    throw;
  }
  RemoveNames(export_dir_, removed);
  RemoveTree(folder_);
}

// A GIF copy that cannot be put in place is left out, as outside a pack.
void UnitStaging::CommitGifCopies() {
  const std::string from = GifCopyFolderOf(folder_);
  const std::string to = GifCopyFolderOf(export_dir_);
  if (DirectoryExists(from) && !IsLink(to) && ForceDirectories(to)) {
    for (const std::string& name : UnitFilesIn(from)) {
      MoveFileReplacing(Join(from, name), Join(to, name));
    }
  }
  RemoveTree(from);
}

// Each list is named after its first file, which no other list holds.
void UnitStaging::MoveInAhead(const std::vector<std::string>& names) const {
  if (names.empty()) return;
  const std::map<std::string, fs::file_type> earlier = EntriesNamed(export_dir_, names);
  CheckPlaces(names, export_dir_, earlier);
  WriteFileOnce(Join(folder_, std::string(kAheadListPrefix) + names.front()), JoinedLines(names));
  MoveIntoPlace(names, folder_, export_dir_, earlier);
}

// Where what was moved in ahead cannot all be taken back, the staging folder
// stays, with its lists, for the next run's RecoverExport to finish.
void UnitStaging::Discard() {
  if (inner_) {
    try {
      TakeBackAhead(folder_, export_dir_);
    } catch (const Error&) {
      return;
    }
  }
  RemoveTree(GifCopyFolderOf(folder_));
  RemoveTree(folder_);
  for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
    std::error_code ec;
    fs::remove(ToFsPath(*it), ec);  // only while empty
  }
}

std::string UnitStaging::Unstaged(std::string text) const {
  ReplaceAll(text, GifCopyFolderOf(folder_), GifCopyFolderOf(export_dir_));
  ReplaceAll(text, folder_, export_dir_);
  return text;
}

void RefuseLinkedFolder(const std::string& folder) {
  if (IsLink(folder)) throw Error(CannotText(Cannot::kWriteIntoFolder, folder, kLinkReason));
}

void RecoverExport(const std::string& export_root) {
  if (IsLink(export_root) || !DirectoryExists(export_root)) return;
  RecoverFolder(export_root);
}

}  // namespace orlanvex
