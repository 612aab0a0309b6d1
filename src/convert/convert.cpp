#include "convert/convert.h"

#include <cstdint>

#include "app/slot_table.h"
#include "convert/block_schedule.h"
#include "convert/converter.h"
#include "convert/extract_sprite.h"
#include "convert/index_lines.h"
#include "convert/run_tool_captured.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/gif_reader.h"

namespace orlanvex {

namespace {

constexpr const char* kGifFolderSuffix = "_GIF";
constexpr const char* kGifCopyExtension = ".gif";

// What Convert takes from the run-wide state, once, at its start.
struct SlotInput {
  std::uint8_t anim_number;
  std::string source_path;
  std::string export_dir;
  IndexLines& index_list;
};

SlotInput ReadSlotInput(const RunState& state) {
  if (state.IndexList == nullptr) throw Error("Convert: the run gave no index list");
  return {state.AnimNumber, state.SourcePath, state.ExportDir, *state.IndexList};
}

void RunConverter(const std::string& source_path, const std::string& temp_gif_path, RunHost& host,
                  const ConvertSetup& setup) {
  const ChunkCallback on_chunk = [&host, &setup](std::string_view chunk) {
    if (setup.log_converter_output) host.AppendLog(std::string(chunk));
  };
  RunToolCaptured(setup.converter_path, ConverterArguments(source_path, temp_gif_path), on_chunk,
                  [&host] { host.PumpEvents(); });
}

// The five rows of the schedule; the bar moves after every row, also an empty one.
void WriteScheduledSprites(const GifImage& gif, const SlotInput& input, RunHost& host) {
  for (const BlockRow& row : MakeBlockSchedule(gif.FrameCount())) {
    const int sprite_number = input.anim_number + row.sprite_offset;
    std::size_t n = 0;
    for (std::size_t i = row.first_frame; i < row.end_frame; ++i, ++n) {
      const std::string path = SpriteFilePath(input.export_dir, sprite_number, n);
      const int width = ExtractSprite(gif, i, path, host);
      AppendSpriteIndexLines(input.index_list, sprite_number, n, width);
    }
    host.SetProgress(sprite_number);
  }
}

// Outcomes are ignored: a missing copy is no reason to fail the slot.
void CopyGifToExport(const std::string& temp_gif_path, const SlotInput& input) {
  const AnimationSlot* slot = SlotByAnimNumber(input.anim_number);
  if (slot == nullptr) return;  // no slot has this number, so there is no name to copy under
  const std::string gif_folder = input.export_dir + kGifFolderSuffix;
  if (!DirectoryExists(gif_folder)) ForceDirectories(gif_folder);
  CopyFileReplacing(temp_gif_path,
                    gif_folder + kPathSeparator + std::string(slot->GifName) + kGifCopyExtension);
}

}  // namespace

void Convert(RunState& state, RunHost& host, const ConvertSetup& setup) {
  const SlotInput input = ReadSlotInput(state);
  const std::string temp_gif_path = setup.temp_folder + kTempGifName;
  // A file left there would otherwise pass for this slot's output.
  if (FileExists(temp_gif_path)) DeleteFileAt(temp_gif_path);

  RunConverter(input.source_path, temp_gif_path, host, setup);
  if (!FileExists(temp_gif_path)) {
    host.AppendLog(kFileErrorLine);
    state.ConvertFailed = true;
    return;
  }

  {
    const GifImage gif = GifImage::LoadFromFile(temp_gif_path);
    WriteScheduledSprites(gif, input, host);
    if (host.GifCopyOption()) CopyGifToExport(temp_gif_path, input);
    if (FileExists(temp_gif_path)) DeleteFileAt(temp_gif_path);
  }
  host.BlankPreview();
}

}  // namespace orlanvex
