#include "convert/convert.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "convert/block_schedule.h"
#include "convert/converter.h"
#include "convert/extract_sprite.h"
#include "convert/flic_file_check.h"
#include "convert/index_lines.h"
#include "convert/output_tail.h"
#include "convert/run_tool_captured.h"
#include "image/gif_reader.h"
#include "platform/error.h"
#include "platform/file_system.h"

namespace orlanvex {

namespace {

constexpr const char* kGifFolderSuffix = "_GIF";
constexpr const char* kGifCopyExtension = ".gif";

constexpr const char* kCannotStart = ": cannot be started: ";

// The converter's start error, when it could not be started, else nothing.
std::optional<std::string> RunConverter(const std::string& source_path,
                                        const std::string& temp_gif_path, ConvertHost& host,
                                        const ConvertSetup& setup, OutputTail& tail) {
  const ChunkCallback on_chunk = [&host, &setup, &tail](std::string_view chunk) {
    if (setup.log_converter_output) {
      host.AppendLog(std::string(chunk));
    } else {
      tail.Keep(chunk);
    }
  };
  const ToolRun run =
      RunToolCaptured(setup.converter_path, ConverterArguments(source_path, temp_gif_path),
                      on_chunk, [&host] { host.PumpEvents(); });
  if (run.Started()) return std::nullopt;
  return setup.converter_path + kCannotStart + run.start_error;
}

// The file-error line, after whatever tells why: the converter's last words
// when its output was kept out of the log, and what we can see of the file.
void ReportNoGif(const std::string& source_path, const OutputTail& tail,
                 const std::optional<std::string>& start_error, ConvertHost& host) {
  if (start_error) host.AppendLog(*start_error);
  if (const std::string said = tail.LastLines(); !said.empty()) host.AppendLog(said);
  if (const std::optional<std::string> problem = FlicFileProblem(source_path)) {
    host.AppendLog(*problem);
  }
  host.AppendLog(kFileErrorLine);
}

// The five rows of the schedule; the bar moves after every row, also an empty one.
// Returns the names of the sprite files written.
std::vector<std::string> WriteScheduledSprites(const GifImage& gif, const SlotJob& job,
                                               IndexLines& index_list, ConvertHost& host) {
  std::vector<std::string> written;
  for (const BlockRow& row : MakeBlockSchedule(gif.FrameCount())) {
    const int sprite_number = job.AnimNumber + row.sprite_offset;
    std::size_t n = 0;
    for (std::size_t i = row.first_frame; i < row.end_frame; ++i, ++n) {
      const std::string path = SpriteFilePath(job.ExportDir, sprite_number, n);
      const int width = ExtractSprite(gif, i, path, host);
      AppendSpriteIndexLines(index_list, sprite_number, n, width);
      written.push_back(SpriteFileName(sprite_number, n));
    }
    host.SetProgress(sprite_number);
  }
  return written;
}

// The temporary GIF's name means nothing to the user and is gone once the
// run ends; the slot's FLIC file is what the GIF was made from.
GifImage LoadConvertedGif(const std::string& temp_gif_path, const SlotJob& job) {
  try {
    return GifImage::LoadFromFile(temp_gif_path);
  } catch (const GifError& error) {
    throw GifError(job.SourcePath, error.reason());
  }
}

// Outcomes are ignored: a missing copy is no reason to fail the slot.
void CopyGifToExport(const std::string& temp_gif_path, const SlotJob& job) {
  if (job.GifName.empty()) return;  // no name to copy under
  const std::string gif_folder = job.ExportDir + kGifFolderSuffix;
  if (!DirectoryExists(gif_folder)) ForceDirectories(gif_folder);
  CopyFileReplacing(temp_gif_path, gif_folder + kPathSeparator + job.GifName + kGifCopyExtension);
}

}  // namespace

ConvertResult Convert(const SlotJob& job, IndexLines& IndexList, ConvertHost& host,
                      const ConvertSetup& setup) {
  const std::string temp_gif_path = setup.temp_folder + kTempGifName;
  // A file left there would otherwise pass for this slot's output.
  if (FileExists(temp_gif_path)) DeleteFileAt(temp_gif_path);

  // A file cut short would lose frames and so put them in the wrong blocks:
  // it is not handed to the converter, which would convert what is there.
  OutputTail tail;
  std::optional<std::string> start_error;
  if (!FlicCutShort(job.SourcePath))
    start_error = RunConverter(job.SourcePath, temp_gif_path, host, setup, tail);
  if (!FileExists(temp_gif_path)) {
    ReportNoGif(job.SourcePath, tail, start_error, host);
    return {};
  }

  ConvertResult result{ConvertStatus::Converted, 0, {}};
  {
    const GifImage gif = LoadConvertedGif(temp_gif_path, job);
    result.frame_count = gif.FrameCount();
    result.sprite_files = WriteScheduledSprites(gif, job, IndexList, host);
    if (host.GifCopyOption()) CopyGifToExport(temp_gif_path, job);
    if (FileExists(temp_gif_path)) DeleteFileAt(temp_gif_path);
  }
  host.BlankPreview();
  return result;
}

}  // namespace orlanvex
