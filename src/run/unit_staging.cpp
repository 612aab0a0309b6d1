#include "run/unit_staging.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "convert/slot_sprites.h"
#include "platform/error.h"
#include "platform/error_text.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

namespace fs = std::filesystem;

// No unit's sprite or GIF copy has this name, and a user who finds it after
// a crash can tell what it was.
constexpr const char* kStagingName = "~orlanvex-unfinished";
// Inside the staging folder: the files the unit's new ones replace, while
// they move into place.
constexpr const char* kReplacedName = "replaced";

struct Move {
  std::string from, to;
};

// A move made: where the file it replaced waits, if one stood there.
struct Moved {
  const Move* move;
  std::optional<std::string> replaced;
};

// The files written aside in from, each with its place in to.
void AddMoves(const std::string& from, const std::string& to, std::vector<Move>& moves) {
  std::error_code ec;
  if (!fs::is_directory(ToFsPath(from), ec)) return;
  for (fs::directory_iterator it(ToFsPath(from), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code status_ec;
    if (!it->is_regular_file(status_ec)) continue;
    moves.push_back(
        {FromFsPath(it->path()), to + kPathSeparator + FromFsPath(it->path().filename())});
  }
  if (ec) throw Error("Cannot read folder " + from + ": " + ErrorText(ec));
}

// What would stop a move part way through, looked for before the first, so
// that a unit is moved into place whole or not at all: a place taken by
// something that is no file.
void CheckPlaces(const std::vector<Move>& moves) {
  for (const Move& move : moves) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(ToFsPath(move.to), ec);
    if (fs::exists(status) && fs::is_directory(status)) {
      throw Error("Cannot write file " + move.to + ": " +
                  ErrorText(std::make_error_code(std::errc::is_a_directory)));
    }
  }
}

void FailOn(std::error_code ec, const std::string& file) {
  if (ec) throw Error("Cannot write file " + file + ": " + ErrorText(ec));
}

// Best effort, last move first: each new file goes back to the staging
// folder, and what it replaced takes its place again.
void PutBack(const std::vector<Moved>& moved) {
  for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
    MoveFileReplacing(it->move->to, it->move->from);
    if (it->replaced) MoveFileReplacing(*it->replaced, it->move->to);
  }
}

// Each file the unit replaces is set aside before its new one moves in, so
// that a move that fails part way (a sprite another program holds open on
// Windows) can put back what was there: the unit is moved whole or not at all.
void MoveIntoPlace(const std::vector<Move>& moves, const std::string& aside) {
  std::vector<Moved> moved;
  bool aside_made = false;
  try {
    for (const Move& move : moves) {
      Moved step{&move, std::nullopt};
      std::error_code ec;
      if (fs::exists(fs::symlink_status(ToFsPath(move.to), ec))) {
        if (!aside_made && !fs::create_directory(ToFsPath(aside), ec) && ec) {
          throw Error("Cannot create folder " + aside + ": " + ErrorText(ec));
        }
        aside_made = true;
        const std::string replaced = aside + kPathSeparator + std::to_string(moved.size());
        FailOn(MoveFileAside(move.to, replaced), move.to);
        step.replaced = replaced;
      }
      moved.push_back(step);
      FailOn(MoveFileReplacing(move.from, move.to), move.to);
    }
  } catch (const Error&) {
    PutBack(moved);
    throw;
  }
}

void RemoveFolder(const std::string& folder) {
  std::error_code ec;
  fs::remove_all(ToFsPath(folder), ec);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string StagingFolderOf(const std::string& export_dir) {
  return export_dir + kPathSeparator + kStagingName;
}

void PrepareStaging(const std::string& export_dir) {
  DiscardStaging(export_dir);
  const std::string staging = StagingFolderOf(export_dir);
  if (!ForceDirectories(staging)) throw Error("Cannot create folder " + staging);
}

void CommitStaging(const std::string& export_dir) {
  const std::string staging = StagingFolderOf(export_dir);
  std::vector<Move> files;
  AddMoves(staging, export_dir, files);
  // In name order, so that a failure always meets the same moves before it.
  std::sort(files.begin(), files.end(), [](const Move& a, const Move& b) { return a.to < b.to; });
  CheckPlaces(files);
  MoveIntoPlace(files, staging + kPathSeparator + kReplacedName);
  // A GIF copy that cannot be put in place is left out, as outside a pack:
  // a missing copy is no reason to fail the unit.
  std::vector<Move> gif_copies;
  AddMoves(GifCopyFolderOf(staging), GifCopyFolderOf(export_dir), gif_copies);
  if (!gif_copies.empty()) ForceDirectories(GifCopyFolderOf(export_dir));
  for (const Move& copy : gif_copies) MoveFileReplacing(copy.from, copy.to);
  DiscardStaging(export_dir);
}

void DiscardStaging(const std::string& export_dir) {
  const std::string staging = StagingFolderOf(export_dir);
  RemoveFolder(GifCopyFolderOf(staging));
  RemoveFolder(staging);
}

std::string UnstagedText(std::string text, const std::string& export_dir) {
  const std::string staging = StagingFolderOf(export_dir);
  ReplaceAll(text, GifCopyFolderOf(staging), GifCopyFolderOf(export_dir));
  ReplaceAll(text, staging, export_dir);
  return text;
}

}  // namespace orlanvex
