#include "convert/slot_sprites.h"

#include "convert/block_schedule.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

constexpr const char* kGifFolderSuffix = "_GIF";
constexpr const char* kGifCopyExtension = ".gif";

}  // namespace

std::vector<std::string> WriteScheduledSprites(std::size_t frame_count,
                                               const FrameSpriteWriter& write_sprite,
                                               const SlotJob& job, IndexLines& index_list,
                                               ConvertHost& host) {
  std::vector<std::string> written;
  for (const BlockRow& row : MakeBlockSchedule(frame_count)) {
    const int sprite_number = job.anim_number + row.sprite_offset;
    std::size_t n = 0;
    for (std::size_t i = row.first_frame; i < row.end_frame; ++i, ++n) {
      const int width = write_sprite(i, SpriteFilePath(job.export_dir, sprite_number, n));
      AppendSpriteIndexLines(index_list, sprite_number, n, width);
      written.push_back(SpriteFileName(sprite_number, n));
    }
    host.SetProgress(sprite_number);
  }
  return written;
}

// Folder creation's outcome is ignored: a missing copy is no reason to fail the slot.
std::optional<std::string> PrepareGifCopyPath(const SlotJob& job) {
  if (job.gif_name.empty()) return std::nullopt;  // no name to copy under
  const std::string gif_folder = job.export_dir + kGifFolderSuffix;
  if (!DirectoryExists(gif_folder)) ForceDirectories(gif_folder);
  return gif_folder + kPathSeparator + job.gif_name + kGifCopyExtension;
}

}  // namespace orlanvex
