#include "convert/slot_sprites.h"

#include "app/slot_table.h"
#include "convert/block_schedule.h"
#include "convert/index_lines.h"
#include "platform/error.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

constexpr const char* kGifFolderSuffix = "_GIF";
constexpr const char* kGifCopyExtension = ".gif";

}  // namespace

SlotInput ReadSlotInput(const RunState& state) {
  if (state.IndexList == nullptr) throw Error("Convert: the run gave no index list");
  return {state.AnimNumber, state.SourcePath, state.ExportDir, *state.IndexList};
}

void WriteScheduledSprites(std::size_t frame_count, const FrameSpriteWriter& write_sprite,
                           const SlotInput& input, RunHost& host) {
  for (const BlockRow& row : MakeBlockSchedule(frame_count)) {
    const int sprite_number = input.anim_number + row.sprite_offset;
    std::size_t n = 0;
    for (std::size_t i = row.first_frame; i < row.end_frame; ++i, ++n) {
      const int width = write_sprite(i, SpriteFilePath(input.export_dir, sprite_number, n));
      AppendSpriteIndexLines(input.index_list, sprite_number, n, width);
    }
    host.SetProgress(sprite_number);
  }
}

// Folder creation's outcome is ignored: a missing copy is no reason to fail the slot.
std::optional<std::string> PrepareGifCopyPath(const SlotInput& input) {
  const AnimationSlot* slot = SlotByAnimNumber(input.anim_number);
  if (slot == nullptr) return std::nullopt;  // no slot has this number, so no name to copy under
  const std::string gif_folder = input.export_dir + kGifFolderSuffix;
  if (!DirectoryExists(gif_folder)) ForceDirectories(gif_folder);
  return gif_folder + kPathSeparator + std::string(slot->GifName) + kGifCopyExtension;
}

}  // namespace orlanvex
