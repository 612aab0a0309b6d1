/*
 * Turns a slot's frames into numbered sprite files, index lines and an optional GIF copy, and logs
 * what the decode noticed. The pixels are written by the callbacks in SlotFrames, so the same path
 * serves either converter. Names, lines and status gather in one ConvertResult, which the steps
 * both fill and read.
 */
#include "convert/slot_sprites.h"

#include "convert/block_schedule.h"
#include "convert/flic_notes.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

constexpr const char* kGifFolderSuffix = "_GIF";
constexpr const char* kGifCopyExtension = ".gif";

}  // namespace

void WriteScheduledSprites(const FrameSpriteWriter& write_sprite, const SlotJob& job,
                           std::size_t directions, ConvertHost& host, ConvertResult& result) {
  for (const BlockRow& row : MakeBlockSchedule(result.frame_count, directions)) {
    const int sprite_number = job.anim_number + row.sprite_offset;
    // n restarts with each block while i runs through the whole animation: a block with
    // first_frame 10 and end_frame 20 gives files 0 to 9 under its sprite number.
    std::size_t n = 0;
    for (std::size_t i = row.first_frame; i < row.end_frame; ++i, ++n) {
      const int width = write_sprite(i, SpriteFilePath(job.export_dir, sprite_number, n));
      AppendSpriteIndexLines(result.index_lines, sprite_number, n, width);
      result.sprite_files.push_back(SpriteFileName(sprite_number, n));
    }
    host.BlockDone();
  }
}

void LogFlicNotes(const SlotJob& job, const FlicAnimation& flic, ConvertHost& host,
                  ConvertResult& result) {
  for (const std::string& line : PassedOverLines(job.source_path, flic)) host.AppendLog(line);
  if (std::optional<std::string> kept = RingFramesKeptLine(job.source_path, flic)) {
    // Logged before the next line moves the string out of kept.
    host.AppendLog(*kept);
    result.ring_frames_kept = std::move(*kept);
  }
}

void FinishSlot(const SlotJob& job, const SpriteRules& rules, const SlotFrames& frames,
                const ConvertSetup& setup, ConvertHost& host, ConvertResult& result) {
  if (rules.directions == 1) {
    result.one_direction = OneDirectionLine(job.source_path, frames.count);
    host.AppendLog(result.one_direction);
  }
  if (setup.log_converter_output) host.AppendLog(FlicFramesLine(job.source_path, frames.count));
  result.status = ConvertStatus::kConverted;
  // Must be set before the call below, which builds its schedule from result.frame_count and not
  // from frames.
  result.frame_count = frames.count;
  WriteScheduledSprites(frames.write_sprite, job, rules.directions, host, result);
  if (setup.gif_copy) frames.write_gif_copy();
}

std::string GifCopyFolderOf(const std::string& export_dir) {
  return export_dir + kGifFolderSuffix;
}

// Folder creation's outcome is ignored: a missing copy is no reason to fail the slot.
std::optional<std::string> PrepareGifCopyPath(const SlotJob& job) {
  if (job.gif_name.empty()) return std::nullopt;  // no name to copy under
  const std::string gif_folder = GifCopyFolderOf(job.export_dir);
  if (!DirectoryExists(gif_folder)) ForceDirectories(gif_folder);
  return gif_folder + kPathSeparator + job.gif_name + kGifCopyExtension;
}

}  // namespace orlanvex
