#include "run/unit_staging.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "convert/slot_sprites.h"
#include "platform/error.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

namespace fs = std::filesystem;

// No unit's sprite or GIF copy has this name, and a user who finds it after
// a crash can tell what it was.
constexpr const char* kStagingName = "~orlanvex-unfinished";

struct Move {
  std::string from, to;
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
  if (ec) throw Error("Cannot read folder " + from + ": " + ec.message());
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
                  std::make_error_code(std::errc::is_a_directory).message());
    }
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
  std::vector<Move> moves;
  AddMoves(staging, export_dir, moves);
  const std::size_t sprites = moves.size();
  AddMoves(GifCopyFolderOf(staging), GifCopyFolderOf(export_dir), moves);
  CheckPlaces(moves);
  if (moves.size() > sprites) ForceDirectories(GifCopyFolderOf(export_dir));
  for (const Move& move : moves) {
    if (const std::error_code ec = MoveFileReplacing(move.from, move.to)) {
      throw Error("Cannot write file " + move.to + ": " + ec.message());
    }
  }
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
